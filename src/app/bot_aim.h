// What the bot reads off the tower: where a platform's widest gap is and which grade a
// platform was built from.
#pragma once

#include <optional>

#include "engine/core/game_object.h"

namespace game {
class Base;
}

namespace app {

inline constexpr float kRadToDeg = 57.29578f;

// Into (-180, 180].
float Wrap(float degrees);

// The world angle of the middle of the widest gap of `platform`, if it has one; the nearer
// to `ballAngle` on a tie. With `deadlyLooksSafe` deadly pieces count as part of a gap.
std::optional<float> GapCentre(const engine::GameObject& platform, float ballAngle,
                               bool deadlyLooksSafe);

// 1 (begin) to 6 (hell): the pool the platform's template came from; 0 when none.
int PlatformGrade(const game::Base& base, const engine::GameObject& platform);

}  // namespace app
