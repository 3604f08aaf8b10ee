// Draws its object's MeshFilter mesh once per listed material (each material covers the
// whole mesh). Renderers that share a mesh and material state are drawn together, so a
// tower of identical pieces is a few instanced draw calls.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/mesh.h"
#include "engine/render/material.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    // A clone lists the same materials; its `material` makes its own copy again.
    MeshRenderer(const MeshRenderer& other);

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of the first material, made on first use (later calls
    // return the same copy); editing it changes this object alone.
    std::shared_ptr<Material> material();
    // Own copies of every material, made on first use.
    const std::vector<std::shared_ptr<Material>>& materials();

    bool castShadows = false;
    bool receiveShadows = false;

    // World-space box of the mesh (empty without a mesh).
    Bounds bounds() const;
    // Visible to cameras: enabled, active and with a mesh to draw.
    bool isVisible() const;
    Mesh* meshToDraw() const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled renderers on active objects, for the renderer's pass.
    static const std::vector<MeshRenderer*>& all();

    // The mesh's box kept in the space of the highest ancestor seen moving on its own (or
    // of this transform), so culling under a turning parent takes no world matrix per piece:
    // worked out again only when the mesh or a transform below that ancestor changes.
    struct CullBox {
        const Transform* space = nullptr;
        Bounds box;
    };
    const CullBox& cullBox(const Mesh& mesh) const;

private:
    // Per slot, the copy this renderer made (a slot reassigned since holds another).
    std::vector<const Material*> ownCopies_;
    mutable Ref<MeshFilter> filter_;  // found on first draw, looked up again once gone
    bool OwnsSlot(size_t slot) const;
    void MakeOwnCopy(size_t slot);
    int registryIndex_ = -1;
    mutable CullBox cull_;
    mutable const Mesh* cullMesh_ = nullptr;
    mutable uint64_t cullMeshVersion_ = 0;
    mutable uint64_t cullStamp_ = 0;  // Transform::latestVersion() when `cull_` was made
};

}  // namespace engine
