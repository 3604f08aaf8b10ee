/*
 * Finds where a triangle edge crosses a height and which endpoints edges share.
 */
#include "game/line.h"

#include <cmath>

namespace game {

namespace {
constexpr float kOnHeight = 1e-10f;
}

std::optional<EdgeCrossing> Line::getColide(float y) const {
    const float d0 = _v0.y - y;
    const float d1 = _v1.y - y;
    if (std::abs(d0) <= kOnHeight || std::abs(d1) <= kOnHeight || (d0 > 0) == (d1 > 0))
        return std::nullopt;
    EdgeCrossing crossing;
    // The check above put the endpoints on opposite sides, so the divisor is not zero. From height
    // 0 to 8, y = 2 gives K = 0.25.
    crossing.K = (y - _v0.y) / (_v1.y - _v0.y);
    crossing.point = _v0 + crossing.K * (_v1 - _v0);
    // Pins the height exactly, free of the interpolation's rounding.
    crossing.point.y = y;
    return crossing;
}

std::optional<engine::Vector3> Line::commonVec3(const Line& other) const {
    for (const engine::Vector3& mine : {_v0, _v1}) {
        if (engine::SamePoint(mine, other._v0) || engine::SamePoint(mine, other._v1))
            return mine;
    }
    return std::nullopt;
}

engine::Vector3 Line::getAnOtherPoint(const engine::Vector3& endpoint) const {
    // A point matching neither endpoint yields _v0.
    return engine::SamePoint(endpoint, _v0) ? _v1 : _v0;
}

}  // namespace game
