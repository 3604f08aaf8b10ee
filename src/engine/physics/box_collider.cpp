/*
 * Stores a box's centre and edge lengths, and puts the collider into the physics world afresh
 * after each set.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    return {.kind = ColliderShape::Kind::Box, .center = center_, .size = size_};
}

}  // namespace engine
