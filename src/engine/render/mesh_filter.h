// Holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    // Shared with every clone and collider that uses it.
    std::shared_ptr<Mesh> sharedMesh;
    // The mesh to edit for this object alone: copied from sharedMesh on first use.
    std::shared_ptr<Mesh> mesh();

    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);

private:
    bool ownsMesh_ = false;
};

}  // namespace engine
