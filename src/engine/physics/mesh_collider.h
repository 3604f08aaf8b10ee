// A collider made from an engine Mesh: its triangles, or its convex hull when `convex`.
// A mesh without usable triangles is rejected with a log line and collides with nothing;
// an edit of the mesh rebuilds the collider.
#pragma once

#include <memory>

#include "engine/core/mesh.h"
#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    ColliderShape shape() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
