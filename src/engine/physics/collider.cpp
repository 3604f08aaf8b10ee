/*
 * Ties a collider's life cycle to the physics world: enabling adds it, disabling or destroying
 * removes it, and a new shape or trigger state takes it out and adds it again. A collider has a
 * runtime_ only while the world knows it.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), material_(other.material_) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger)
        return;
    isTrigger_ = trigger;
    ShapeChanged();
}

const PhysicMaterial& Collider::effectiveMaterial() const {
    return material_ ? *material_ : PhysicMaterial::Default();
}

Rigidbody* Collider::attachedRigidbody() const {
    return detail::PhysicsWorld::CarrierOf(*this);
}

Bounds Collider::bounds() const {
    return detail::PhysicsWorld::Get().BoundsOf(*this);
}

void Collider::OnEnable() {
    detail::PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    detail::PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider::OnDestroy() {
    detail::PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    // Outside the world there is nothing to rebuild, so settings may be edited freely before
    // OnEnable.
    if (!runtime_)
        return;
    detail::PhysicsWorld& world = detail::PhysicsWorld::Get();
    world.RemoveCollider(*this);
    world.AddCollider(*this);
}

}  // namespace engine
