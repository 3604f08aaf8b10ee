/*
 * The setters store first and call ShapeChanged() last; shape() lends a raw mesh pointer that
 * mesh_ keeps alive.
 */
#include "engine/physics/mesh_collider.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    return {.kind = ColliderShape::Kind::Mesh, .mesh = mesh_.get(), .convex = convex_};
}

}  // namespace engine
