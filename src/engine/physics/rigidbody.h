// A body the physics world moves: gravity, drag, bounces. After each fixed step its pose is
// written to the Transform; moving the Transform by hand teleports the body. A kinematic
// body is not moved by the world; it follows its Transform and pushes dynamic bodies.
// The solid colliders on its object and below it (up to another body) make its shape.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

namespace detail {
struct BodyRuntime;
class PhysicsWorld;
}  // namespace detail

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};

inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
inline bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (unsigned(set) & unsigned(flags)) != 0;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    // A copy keeps the settings and velocity, not the place in the physics world.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // Each fixed step the velocity is multiplied by max(0, 1 - drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorld;
    void SettingsChanged();

    Vector3 velocity_{0, 0, 0};  // the truth while the body is out of the world
    Vector3 angularVelocity_{0, 0, 0};
    float drag_ = 0.0f;
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::unique_ptr<detail::BodyRuntime> runtime_;
};

}  // namespace engine
