// What the bot reads off the tower: where a platform's widest gap is and which grade a
// platform was built from.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"

namespace game {
class Base;
}

namespace app {

inline constexpr float kRadToDeg = 57.29578f;

// Into (-180, 180].
float Wrap(float degrees);

// Reads the gaps of the platform under the ball frame after frame. Which pieces cover the
// ring and how far each reaches is looked up once per platform (its pieces turn with it)
// and again only when the platform changes or a piece leaves or joins it; their angles
// are still worked out each frame from the tower's pose, as a fresh look would.
class GapReader {
public:
    // The world angle of the middle of the widest gap of `platform`, if it has one; the
    // nearer to `ballAngle` on a tie. With `deadlyLooksSafe` deadly pieces count as part of
    // a gap.
    std::optional<float> GapCentre(const engine::GameObject& platform, float ballAngle,
                                   bool deadlyLooksSafe);

private:
    struct Piece {
        uint32_t id = 0;  // of its transform: a piece that left and another that came differ
        const engine::GameObject* object = nullptr;
        const engine::Component* collider = nullptr;  // null when it covers nothing
        const engine::MeshFilter* filter = nullptr;
        const engine::Mesh* mesh = nullptr;
        float reach = 0;  // degrees either side of its centre
        bool deadly = false;
    };

    bool Current(const engine::GameObject& platform) const;
    void Read(const engine::GameObject& platform);

    uint32_t platform_ = 0;
    std::vector<Piece> pieces_;
};

// 1 (begin) to 6 (hell): the pool the platform's template came from; 0 when none.
int PlatformGrade(const game::Base& base, const engine::GameObject& platform);

}  // namespace app
