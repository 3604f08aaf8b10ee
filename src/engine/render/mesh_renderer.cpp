/*
 * Keeps a flat list of the enabled mesh renderers, hands out per-renderer material copies and
 * caches the box used for culling. OnEnable and OnDisable maintain the list together with each
 * renderer's index in it, so both must change in step. Material copies go into sharedMaterials
 * itself, while ownCopies_ remembers which pointers were made here. The const drawing queries fill
 * mutable caches, so they write to the object too.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"

namespace engine {
namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> registry;
    return registry;
}

std::shared_ptr<Material> InstanceOf(const std::shared_ptr<Material>& shared) {
    auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    copy->name += " (Instance)";
    return copy;
}

}  // namespace

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other),
      sharedMaterials(other.sharedMaterials),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows) {}

const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return Registry();
}

void MeshRenderer::OnEnable() {
    if (registryIndex_ >= 0)
        return;
    registryIndex_ = int(Registry().size());
    Registry().push_back(this);
}

// Swap-and-pop removal in constant time: the last entry takes the freed place and learns its new
// index, so list order is not stable. When this is the last entry it overwrites itself, and the
// final -1 still holds.
void MeshRenderer::OnDisable() {
    if (registryIndex_ < 0)
        return;
    auto& registry = Registry();
    MeshRenderer* last = registry.back();
    registry[size_t(registryIndex_)] = last;
    last->registryIndex_ = registryIndex_;
    registry.pop_back();
    registryIndex_ = -1;
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(material));
    } else {
        sharedMaterials.front() = std::move(material);
    }
}

// The bounds test comes first because ownCopies_ may be shorter than sharedMaterials. A slot given
// another material no longer matches its recorded pointer, so it is copied again on next use.
bool MeshRenderer::OwnsSlot(size_t slot) const {
    return slot < ownCopies_.size() && ownCopies_[slot] == sharedMaterials[slot].get() &&
           ownCopies_[slot] != nullptr;
}

void MeshRenderer::MakeOwnCopy(size_t slot) {
    sharedMaterials[slot] = InstanceOf(sharedMaterials[slot]);
    if (ownCopies_.size() < sharedMaterials.size())
        ownCopies_.resize(sharedMaterials.size());
    ownCopies_[slot] = sharedMaterials[slot].get();
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(nullptr);
    if (!OwnsSlot(0))
        MakeOwnCopy(0);
    return sharedMaterials.front();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        if (!OwnsSlot(i))
            MakeOwnCopy(i);
    }
    return sharedMaterials;
}

Mesh* MeshRenderer::meshToDraw() const {
    MeshFilter* filter = filter_.get();
    if (!filter) {
        filter = GetComponent<MeshFilter>();
        filter_ = filter;
    }
    return filter ? filter->sharedMesh.get() : nullptr;
}

bool MeshRenderer::isVisible() const {
    return isActiveAndEnabled() && meshToDraw() != nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = meshToDraw();
    if (!mesh)
        return {};
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

// The box is reused only while both the mesh pointer and its version match.
const MeshRenderer::CullBox& MeshRenderer::cullBox(const Mesh& mesh) const {
    const Transform& own = transform();
    if (&mesh == cullMesh_ && mesh.version() == cullMeshVersion_) {
        // Nothing between this transform and the box's space moved.
        if (cull_.space != &own && own.VersionBelow(cull_.space) <= cullStamp_)
            return cull_;
        // A piece that moves on its own keeps its own space while it moves.
        if (cull_.space == &own && own.VersionBelow(own.parent()) > cullStamp_) {
            cullStamp_ = Transform::latestVersion();
            return cull_;
        }
    }
    // What moved since the box was made becomes its space: a turning tower, or the piece.
    const Transform* moved = own.HighestChangedSince(cullStamp_);
    cull_.space = moved ? moved : &own;
    cull_.box = cull_.space == &own
                    ? mesh.bounds()
                    : mesh.bounds().Transformed(glm::inverse(cull_.space->localToWorldMatrix()) *
                                                own.localToWorldMatrix());
    cullMesh_ = &mesh;
    cullMeshVersion_ = mesh.version();
    cullStamp_ = Transform::latestVersion();
    return cull_;
}

}  // namespace engine
