// What a contact callback receives. Valid only during the callback.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point;   // world space
    Vector3 normal;  // points from the other collider towards this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider& collider;        // the other collider
    GameObject& gameObject;    // the other collider's object
    Rigidbody* rigidbody;      // the other body, or null for a still collider
    Vector3 relativeVelocity;  // the other's velocity minus this one's, before the step
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
