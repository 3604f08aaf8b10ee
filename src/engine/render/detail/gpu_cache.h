// GL buffers and textures for engine meshes and textures, made on first draw and
// rebuilt when the source's version changes. Entries unused for a while are freed, so a
// destroyed mesh does not hold GPU memory for long.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {
class Mesh;
class Texture2D;
}  // namespace engine

namespace engine::render::detail {

struct GpuMesh {
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    uint32_t sourceId = 0;  // instance id of the mesh, so a reused address never aliases
    uint64_t version = 0;
    int64_t lastUsed = 0;
};

struct GpuTexture {
    unsigned texture = 0;
    uint32_t sourceId = 0;
    uint64_t version = 0;
    int64_t lastUsed = 0;
};

class GpuCache {
public:
    // The buffers are bound to the instance buffer's attribute slots on every draw.
    const GpuMesh* Mesh(const engine::Mesh& mesh, int64_t frame);
    unsigned Texture(const engine::Texture2D* texture, int64_t frame);
    // Frees entries last used more than `idleFrames` frames before `frame`.
    void Collect(int64_t frame, int64_t idleFrames);
    void Clear();

private:
    void Upload(GpuMesh& gpu, const engine::Mesh& mesh);
    unsigned White();

    std::unordered_map<const engine::Mesh*, GpuMesh> meshes_;
    std::unordered_map<const engine::Texture2D*, GpuTexture> textures_;
    unsigned white_ = 0;
};

}  // namespace engine::render::detail
