// The 3D part of a frame for one camera: mesh renderers gathered, sorted (opaque by
// batch, transparent back to front) and drawn as instanced runs, then particles.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/detail/gpu_cache.h"
#include "engine/render/detail/shader.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class ParticleSystem;
class Texture2D;
}  // namespace engine

namespace engine::render {
struct FrameStats;
}

namespace engine::render::detail {

// What must match for two renderers to share one instanced draw.
struct BatchKey {
    int queue = 0;
    const Mesh* mesh = nullptr;
    const Texture2D* texture = nullptr;
    bool lit = false;
    std::array<float, 8> surface{};  // specular rgb, shininess, uv scale and offset

    bool operator==(const BatchKey&) const = default;
};

struct DrawItem {
    uint32_t batch = 0;  // index of its BatchKey in this frame's list
    int queue = 0;
    bool transparent = false;
    float distance = 0;  // along the camera's forward axis, for transparent items
    const Matrix4x4* model = nullptr;
    Color color;
};

struct Instance {
    float model[16];
    float normal[9];  // inverse transpose of the model's 3x3, for non-uniform scales
    float color[4];
};

struct ParticleVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

class ScenePass {
public:
    ScenePass();
    ~ScenePass();

    bool Init();
    void Destroy();
    void Draw(const Camera& camera, int64_t frame, FrameStats& stats);
    // The CPU side of a camera's meshes: gather, sort and upload the instance data.
    void Prepare(const Camera& camera);
    size_t preparedItems() const { return items_.size(); }
    // Renderers of the last prepared camera left out as outside its view.
    size_t culledRenderers() const { return culled_; }
    // Frees GPU copies of meshes and textures no longer drawn.
    void EndFrame(int64_t frame);

private:
    void BeginCamera(const Camera& camera);
    void Gather(const Camera& camera);
    void SortItems();
    void UploadInstances();
    void DrawRuns(int64_t frame, FrameStats& stats);
    void DrawRun(const BatchKey& key, size_t first, size_t count, int64_t frame);
    void SetSurface(const BatchKey& key, int64_t frame);
    void DrawParticles(const Camera& camera, int64_t frame, FrameStats& stats);
    void AppendQuads(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                     const Color& tint);

    SceneProgram program_;
    GpuCache cache_;
    unsigned instanceBuffer_ = 0;
    unsigned particleVao_ = 0;
    unsigned particleBuffer_ = 0;
    std::shared_ptr<Texture2D> particleTexture_;
    uint32_t BatchOf(const BatchKey& key);

    std::vector<DrawItem> items_;
    std::vector<BatchKey> batches_;
    uint32_t lastBatch_ = 0;
    std::vector<Instance> instances_;
    size_t culled_ = 0;
    std::vector<ParticleVertex> particleVertices_;
    bool ready_ = false;
};

}  // namespace engine::render::detail
