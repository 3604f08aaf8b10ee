/*
 * Each setter stores its value before calling ShapeChanged(), so a shape() read from there on
 * describes the new sphere.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    return {.kind = ColliderShape::Kind::Sphere, .center = center_, .radius = radius_};
}

}  // namespace engine
