// World-wide physics settings and queries. The world steps in the fixed steps of the frame
// (see core/world.h), so a time scale of 0 stops it; World::Reset gives a fresh world.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;  // valid until the next step
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
};

class Physics {
public:
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // The nearest non-trigger collider hit by the ray within `maxDistance`.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        RaycastHit& hit);
};

}  // namespace engine
