// An edge of a triangle, from `_v0` to `_v1`, as the mesh cut walks it.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace game {

// Where an edge crosses a height: the point and K (0 at `_v0`, 1 at `_v1`).
struct EdgeCrossing {
    engine::Vector3 point;
    float K = 0.0f;
};

struct Line {
    engine::Vector3 _v0;
    engine::Vector3 _v1;

    // The crossing of height `y`, when the endpoints lie strictly on opposite sides of it;
    // an endpoint within 1e-10 of `y` means no crossing.
    std::optional<EdgeCrossing> getColide(float y) const;
    // The endpoint of this edge that is also an endpoint of `other` (engine point equality).
    std::optional<engine::Vector3> commonVec3(const Line& other) const;
    // The endpoint that is not `endpoint`.
    engine::Vector3 getAnOtherPoint(const engine::Vector3& endpoint) const;
};

}  // namespace game
