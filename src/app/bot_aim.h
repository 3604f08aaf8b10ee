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
inline constexpr int kAimStep = 3;  // degrees between the angles the bot looks at
inline constexpr int kAimAngles = 360 / kAimStep;

// Into (-180, 180].
float Wrap(float degrees);

// Reads the gaps of the platform under the ball frame after frame. The pieces' components
// and how far each reaches are looked up once per platform, and again only when the
// platform changes or a piece leaves or joins it. The angles they cover are worked out again
// only when the tower's pose, a piece's own rotation or which pieces count has changed
// since the last read (a still tower between drags costs no piece's angle); they are worked
// out as a fresh look would, so the answers are the same to the bit.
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
        // As of the last read: whether it covered anything, and its rotation then.
        bool counted = false;
        engine::Quaternion local{1, 0, 0, 0};
    };

    bool Current(const engine::GameObject& platform) const;
    void Read(const engine::GameObject& platform);
    // Notes the piece's state now; false when it differs from the last read.
    static bool Unchanged(Piece& piece, const engine::Transform& child, bool deadlyLooksSafe);
    void Cover(const engine::Quaternion& platformRotation);

    uint32_t platform_ = 0;
    std::vector<Piece> pieces_;
    engine::Quaternion rotation_{1, 0, 0, 0};  // the platform's, as of the last read
    bool deadlyLooksSafe_ = false;
    bool covered_[kAimAngles] = {};
};

// 1 (begin) to 6 (hell): the pool the platform's template came from; 0 when none.
int PlatformGrade(const game::Base& base, const engine::GameObject& platform);

}  // namespace app
