/*
 * Holds a body's settings and motion, and passes changes on to its Bullet body while it has one.
 * The motion lives in two places: Bullet has the current values of a dynamic body, the fields
 * those of a kinematic or absent one. Getters choose between them, and SettingsChanged() copies
 * Bullet's values back before settings are applied.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {

using detail::PhysicsWorld;

Rigidbody::Rigidbody() = default;

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()),
      drag_(other.drag_),
      mass_(other.mass_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_) {}

// Defined here because unique_ptr needs the complete BodyRuntime type to delete it.
Rigidbody::~Rigidbody() = default;

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = PhysicsWorld::BulletBody(*this);
    return body && !isKinematic_ ? detail::FromBt(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    if (btRigidBody* body = PhysicsWorld::BulletBody(*this); body && !isKinematic_) {
        body->setLinearVelocity(detail::ToBt(velocity));
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = PhysicsWorld::BulletBody(*this);
    return body && !isKinematic_ ? detail::FromBt(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (btRigidBody* body = PhysicsWorld::BulletBody(*this); body && !isKinematic_) {
        body->setAngularVelocity(detail::ToBt(velocity));
    }
}

void Rigidbody::SetDrag(float drag) {
    // A negative drag would make the per-step factor exceed 1 and speed the body up.
    drag_ = std::max(0.0f, drag);
}

void Rigidbody::SetMass(float mass) {
    // Bullet takes mass 0 as a static body, so SetMass(0) stores 0.0001 instead.
    mass_ = std::max(mass, 1e-4f);
    if (runtime_)
        PhysicsWorld::Get().RebuildBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic)
        return;
    if (kinematic) {
        // A kinematic body stops where it is.
        velocity_ = Vector3(0);
        angularVelocity_ = Vector3(0);
    }
    // Flipped before the rebuild, so RebuildBody sees the new mode.
    isKinematic_ = kinematic;
    if (runtime_)
        PhysicsWorld::Get().RebuildBody(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    SettingsChanged();
}

void Rigidbody::SettingsChanged() {
    if (!runtime_)
        return;
    // Without this copy the fields would still hold the last velocity set by hand, not what the
    // simulation has made of it since.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    PhysicsWorld::Get().RemoveBody(*this);
}

}  // namespace engine
