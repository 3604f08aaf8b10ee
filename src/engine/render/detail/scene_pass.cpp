/*
 * Draws the meshes and particles of one camera. Draw sets the GL state and uniforms, gathers the
 * visible renderers into items, sorts them so that equal batches lie side by side, uploads one
 * Instance per item and issues an instanced draw for each run. Item i and instance i describe the
 * same object, so sorting must come before the upload and nothing may reorder the items after it.
 * Each item names its batch by index into a list rebuilt for every camera. Init must succeed, with
 * a GL context current, before Draw does anything.
 */
#include "engine/render/detail/scene_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/detail/frustum.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::render::detail {
namespace {

constexpr int64_t kIdleFramesBeforeFree = 120;

// With a buffer bound to GL_ARRAY_BUFFER, glVertexAttribPointer takes a byte offset disguised as a
// pointer.
void* At(size_t offset) {
    return reinterpret_cast<void*>(offset);
}

// The material's colour is left out because it travels per instance: materials that differ only in
// colour still share a draw. Any other value that SetSurface sends as a uniform must be part of
// the key, or a run would draw with the wrong one.
BatchKey KeyOf(const Material& m, const Mesh* mesh) {
    const Color specular = m.specColor();
    return {m.renderQueue,
            mesh,
            m.mainTexture.get(),
            m.lit(),
            {specular.r, specular.g, specular.b, m.shininess(), m.mainTextureScale.x,
             m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y}};
}

// The camera's volume in the spaces of the culling boxes: most renderers share a few (a
// tower's pieces share its space), so each is worked out about once a frame.
class FrustumSpaces {
public:
    explicit FrustumSpaces(const Frustum& world) : world_(world) {}
    // Looks the space up by address and works out the frustum on a miss, overwriting the slots in
    // turn. The reference points into a slot that a later call may overwrite, so use it before
    // asking for another space. Entries are not refreshed when a transform moves, so an instance
    // must not outlive one Gather.
    const Frustum& In(const Transform& space) {
        for (Entry& entry : entries_) {
            if (entry.space == &space)
                return entry.frustum;
        }
        Entry& entry = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        entry.space = &space;
        entry.frustum = world_.InSpaceOf(space.localToWorldMatrix());
        return entry.frustum;
    }

private:
    struct Entry {
        const Transform* space = nullptr;
        Frustum frustum;
    };
    // Must stay declared before entries_, whose initialisers copy it. The null space in those
    // entries never matches, since In compares against the address of a real transform.
    Frustum world_;
    std::array<Entry, 4> entries_{Entry{nullptr, world_}, Entry{nullptr, world_},
                                  Entry{nullptr, world_}, Entry{nullptr, world_}};
    size_t next_ = 0;
};

// Orders by queue, then opaque before transparent, then transparent items from far to near so that
// nearer ones blend over farther ones: distance 9 draws before distance 4. The batch index comes
// last and brings equal batches together for DrawRuns.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue)
        return a.queue < b.queue;
    if (a.transparent != b.transparent)
        return !a.transparent;
    if (a.transparent && a.distance != b.distance)
        return a.distance > b.distance;
    return a.batch < b.batch;
}

// A white square whose alpha falls linearly from the centre to zero at the inscribed circle.
std::shared_ptr<Texture2D> SoftDot() {
    constexpr int kSize = 32;
    auto dot = std::make_shared<Texture2D>(kSize, kSize);
    dot->name = "Default-Particle";
    std::vector<uint8_t> pixels(size_t(kSize * kSize * 4), 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at the pixel's centre, scaled to -1..1. Pixel (16, 16) gives dx = dy =
            // 0.03125, a radius of about 0.044 and an alpha byte of 243; pixel (0, 0) lies at
            // radius 1.37 and is clamped to 0.
            const float dx = (float(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (float(y) + 0.5f) / kSize * 2 - 1;
            const float alpha = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            pixels[size_t((y * kSize + x) * 4 + 3)] = uint8_t(alpha * 255.0f);
        }
    }
    dot->SetPixels(std::move(pixels));
    return dot;
}

}  // namespace

ScenePass::ScenePass() : particleTexture_(SoftDot()) {}
ScenePass::~ScenePass() = default;

bool ScenePass::Init() {
    // A failed build returns before any buffer is made and leaves ready_ false, so Draw and
    // Destroy then do nothing.
    if (!program_.Build())
        return false;
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleBuffer_);
    glBindVertexArray(particleVao_);
    // Each attribute pointer captures the buffer bound at the time of the call, so the particle
    // buffer has to be bound before the pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    const auto stride = GLsizei(sizeof(ParticleVertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          At(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          At(offsetof(ParticleVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, At(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(kVertexColor);
    glVertexAttribPointer(kVertexColor, 4, GL_FLOAT, GL_FALSE, stride,
                          At(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

void ScenePass::Destroy() {
    if (!ready_)
        return;
    cache_.Clear();
    program_.Destroy();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &particleVao_);
    ready_ = false;
}

// The same constant serves as interval and idle limit, so an entry goes 121 to 240 frames after
// its last use: one last used at frame 119 is freed at 240, one used at 120 only at 360.
void ScenePass::EndFrame(int64_t frame) {
    if (frame % kIdleFramesBeforeFree == 0)
        cache_.Collect(frame, kIdleFramesBeforeFree);
}

void ScenePass::Draw(const Camera& camera, int64_t frame, FrameStats& stats) {
    if (!ready_)
        return;
    // Binds the program and sets the uniforms that hold for the whole camera; the per-run uniforms
    // set later need that program in use.
    BeginCamera(camera);
    Prepare(camera);
    stats.culled += int(culled_);
    DrawRuns(frame, stats);
    DrawParticles(camera, frame, stats);
    glBindVertexArray(0);
}

void ScenePass::Prepare(const Camera& camera) {
    Gather(camera);
    SortItems();
    UploadInstances();
}

void ScenePass::BeginCamera(const Camera& camera) {
    const Rect r = camera.pixelRect();
    glViewport(GLint(std::lround(r.x)), GLint(std::lround(r.y)), GLsizei(std::lround(r.width)),
               GLsizei(std::lround(r.height)));
    if (camera.clearFlags != CameraClearFlags::Nothing) {
        // The clear stays inside the camera's rectangle, as its drawing does.
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(std::lround(r.x)), GLint(std::lround(r.y)), GLsizei(std::lround(r.width)),
                  GLsizei(std::lround(r.height)));
        // glClear leaves depth untouched while depth writes are off, as a transparent run of an
        // earlier camera may have left them.
        glDepthMask(GL_TRUE);
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (camera.clearFlags == CameraClearFlags::SolidColor) {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        glClear(bits);
        glDisable(GL_SCISSOR_TEST);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so a further material on the same mesh can draw over the first.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // left-handed world: clockwise triangles face the viewer

    glUseProgram(program_.program);
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUniformMatrix4fv(program_.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(program_.texture, 0);
    const Color ambient = RenderSettings::ambientLight;
    glUniform3f(program_.ambient, ambient.r, ambient.g, ambient.b);
    const Light* light = Light::mainDirectional();
    // Without a directional light the direction is a plain up vector and the light colour is
    // black.
    const Vector3 toLight = light ? -light->transform().forward() : Vector3(0, 1, 0);
    const Color lc = light ? light->color : Color::Black();
    const float intensity = light ? light->intensity : 0.0f;
    glUniform3f(program_.lightDirection, toLight.x, toLight.y, toLight.z);
    glUniform3f(program_.lightColor, lc.r * intensity, lc.g * intensity, lc.b * intensity);
    const Vector3 eye = camera.transform().position();
    glUniform3f(program_.eye, eye.x, eye.y, eye.z);
}

// Returns an index rather than a pointer because batches_ may reallocate as it grows. The size
// check covers the empty list that Gather starts with.
uint32_t ScenePass::BatchOf(const BatchKey& key) {
    // Neighbouring renderers mostly share a batch, and a frame has few batches.
    if (lastBatch_ < batches_.size() && batches_[lastBatch_] == key)
        return lastBatch_;
    for (uint32_t i = 0; i < batches_.size(); ++i) {
        if (batches_[i] == key)
            return lastBatch_ = i;
    }
    batches_.push_back(key);
    return lastBatch_ = uint32_t(batches_.size() - 1);
}

void ScenePass::Gather(const Camera& camera) {
    items_.clear();
    batches_.clear();
    lastBatch_ = 0;
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    FrustumSpaces spaces(Frustum(camera.projectionMatrix() * camera.worldToCameraMatrix()));
    culled_ = 0;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        const int layer = renderer->gameObject().layer;
        // The range check comes first because shifting a 32-bit value by a negative amount or by
        // 32 and more is undefined. A mask of 5 has bits 0 and 2 set, so layer 2 is drawn and
        // layer 1 is skipped.
        if (layer < 0 || layer > 31 || !((unsigned(camera.cullingMask) >> layer) & 1u))
            continue;
        const Mesh* mesh = renderer->meshToDraw();
        if (!mesh || mesh->triangles().empty())
            continue;
        const MeshRenderer::CullBox& cull = renderer->cullBox(*mesh);
        // The frustum is brought into the box's space instead of the box into the world, so
        // renderers that share a space share that work. That space need not be the renderer's own
        // transform.
        if (!spaces.In(*cull.space).Touches(cull.box)) {
            ++culled_;
            continue;
        }
        const Matrix4x4& model = renderer->transform().localToWorldMatrix();
        // Each material draws the whole mesh, so a renderer with two materials yields two items;
        // null slots are skipped.
        for (const auto& material : renderer->sharedMaterials) {
            if (!material)
                continue;
            // The item keeps the address of the matrix, not a copy, so the matrix must stay in
            // place until UploadInstances has read it.
            DrawItem item{BatchOf(KeyOf(*material, mesh)),
                          material->renderQueue,
                          material->transparent(),
                          0,
                          &model,
                          material->color()};
            if (item.transparent) {
                // Measured from the centre of the mesh's bounds, since a mesh's origin may lie far
                // from its visible part.
                const Vector3 center(model * Vector4(mesh->bounds().center, 1.0f));
                item.distance = glm::dot(center - eye, forward);
            }
            items_.push_back(item);
        }
    }
}

void ScenePass::SortItems() {
    std::sort(items_.begin(), items_.end(), DrawsBefore);
}

void ScenePass::UploadInstances() {
    instances_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const Matrix4x4& model = *items_[i].model;
        std::memcpy(instances_[i].model, &model[0][0], sizeof(float) * 16);
        // A model scaled by (2, 1, 1) gets a normal matrix of (0.5, 1, 1), which keeps normals
        // perpendicular to the stretched surface.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        std::memcpy(instances_[i].normal, &normal[0][0], sizeof(float) * 9);
        const Color& c = items_[i].color;
        instances_[i].color[0] = c.r;
        instances_[i].color[1] = c.g;
        instances_[i].color[2] = c.b;
        instances_[i].color[3] = c.a;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // From storage kept between frames; what the driver does with it is its own affair.
    const size_t bytes = instances_.size() * sizeof(Instance);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), instances_.data(), GL_STREAM_DRAW);
}

void ScenePass::DrawRuns(int64_t frame, FrameStats& stats) {
    size_t first = 0;
    while (first < items_.size()) {
        size_t end = first + 1;
        // Batches A, A, B make two draw calls and three instances. Transparency is compared as
        // well because the batch key does not hold it, and blending has to be switched between the
        // two kinds.
        while (end < items_.size() && items_[end].batch == items_[first].batch &&
               items_[end].transparent == items_[first].transparent) {
            ++end;
        }
        if (items_[first].transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces are still tested against the opaque depth but write none, so
            // they do not hide one another.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        DrawRun(batches_[items_[first].batch], first, end - first, frame);
        ++stats.drawCalls;
        stats.instances += int(end - first);
        first = end;
    }
}

// The surface indices follow the order in which KeyOf fills the array: specular in 0 to 2,
// shininess in 3, texture scale in 4 and 5, offset in 6 and 7.
void ScenePass::SetSurface(const BatchKey& key, int64_t frame) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cache_.Texture(key.texture, frame));
    glUniform1i(program_.lit, key.lit ? 1 : 0);
    glUniform3f(program_.specular, key.surface[0], key.surface[1], key.surface[2]);
    glUniform1f(program_.shininess, std::max(key.surface[3], 1.0f / 128.0f));
    glUniform4f(program_.uvScaleOffset, key.surface[4], key.surface[5], key.surface[6],
                key.surface[7]);
}

void ScenePass::DrawRun(const BatchKey& key, size_t first, size_t count, int64_t frame) {
    const GpuMesh* gpu = cache_.Mesh(*key.mesh, frame);
    SetSurface(key, frame);
    // The attribute calls below are recorded in the bound vertex array, so the mesh's own must be
    // bound first.
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The draw call has no first-instance argument, so the attribute pointers are moved to the
    // run's start for each draw. An Instance is 29 floats, or 116 bytes: a run starting at item 2
    // has base 232, and its second model column sits at 248.
    const size_t base = first * sizeof(Instance);
    const auto stride = GLsizei(sizeof(Instance));
    for (unsigned column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModel + column);
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              At(base + column * 4 * sizeof(float)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(kModel + column, 1);
    }
    for (unsigned column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(kNormalMatrix + column);
        glVertexAttribPointer(kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, stride,
                              At(base + offsetof(Instance, normal) + column * 3 * sizeof(float)));
        glVertexAttribDivisor(kNormalMatrix + column, 1);
    }
    glEnableVertexAttribArray(kInstanceColor);
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          At(base + offsetof(Instance, color)));
    glVertexAttribDivisor(kInstanceColor, 1);
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                            GLsizei(count));
}

}  // namespace engine::render::detail
