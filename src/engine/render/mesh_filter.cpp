/*
 * Gives one object its own mesh on demand by replacing its shared pointer with a copy; clones
 * start unowned and copy again.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!ownsMesh_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        sharedMesh->name += " Instance";
        ownsMesh_ = true;
    }
    return sharedMesh;
}

}  // namespace engine
