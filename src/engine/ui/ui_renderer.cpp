/*
 * Draws batched UI triangles through one shader, one vertex array and a cache of GL textures. The
 * overlay pass calls DrawFrame, which makes the GL objects if there are none, fills the batcher
 * from text meshes and canvases, and hands the batches to Flush. From then until the end of the
 * frame DrawImmediate may add more draws on top. The release hook drops all GL objects, and the
 * next DrawFrame builds them again.
 */
#include "engine/ui/ui_renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/world.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/texture_source.h"

namespace engine {
namespace {

// Positions arrive in pixels with the origin at the lower left: x 480 on a screen 1920 wide gives
// 480 / 1920 * 2 - 1 = -0.5. Texel coordinates are divided by the texture size, so texel 32 of 128
// samples at 0.25.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
uniform vec2 u_texels;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv / u_texels;
    v_color = a_color;
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";

struct GpuTexture {
    GLuint texture = 0;
    // The source's version at the last upload; a different one means the texels must be sent
    // again.
    uint64_t version = 0;
    int64_t lastUsed = 0;
};

// Textures of sprites no longer drawn for this many frames are freed.
constexpr int64_t kIdleFrames = 600;

}  // namespace

// The GL objects, kept together so that they are made and dropped as one. The struct has no
// destructor that frees them, so Destroy must run before it goes.
struct UiRenderer::Gpu {
    GLuint program = 0;
    GLint screen = -1;
    GLint texels = -1;
    GLint sampler = -1;
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::unordered_map<uint64_t, GpuTexture> textures;
    int64_t frame = 0;
    int64_t uploads = 0;  // texture uploads since the GL objects were made

    bool Build() {
        program = render::BuildProgram(kVertexShader, kFragmentShader, "UI");
        if (!program)
            return false;
        screen = glGetUniformLocation(program, "u_screen");
        texels = glGetUniformLocation(program, "u_texels");
        sampler = glGetUniformLocation(program, "u_texture");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        // The vertex array records the index buffer and, for each attribute, the vertex buffer
        // bound at that moment, so both are bound before the pointers are set. Flush can then
        // refill the buffers without describing the layout again.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = GLsizei(sizeof(UiVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glBindVertexArray(0);
        return true;
    }

    // Returns the GL texture for a source, uploading only when it is new or its version changed; a
    // changed one keeps its GL name. A cache hit binds nothing, so the caller must bind the
    // result.
    GLuint Texture(const TextureSource& source) {
        GpuTexture& gpu = textures[source.textureId()];
        // Stamped on cache hits too, because CollectIdle judges by this alone.
        gpu.lastUsed = frame;
        if (gpu.texture && gpu.version == source.version())
            return gpu.texture;
        ++uploads;
        if (!gpu.texture)
            glGenTextures(1, &gpu.texture);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        // Rows are tightly packed. With GL's default alignment of 4, a one-byte-per-texel row 5
        // wide would be read as 8 bytes and the image would skew.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const bool alpha = source.texelFormat() == TexelFormat::Alpha8;
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, source.textureWidth(),
                     source.textureHeight(), 0, alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                     source.texels().data());
        // Coverage atlases read as white with the coverage as alpha.
        const GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
        const GLint coverage[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        const GLint* channels = alpha ? coverage : swizzle;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, channels[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, channels[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, channels[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, channels[3]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gpu.version = source.version();
        return gpu.texture;
    }

    // A texture last used in frame 100 survives frame 700 (600 frames idle) and is freed in frame
    // 701.
    void CollectIdle() {
        std::erase_if(textures, [this](auto& entry) {
            if (frame - entry.second.lastUsed <= kIdleFrames)
                return false;
            glDeleteTextures(1, &entry.second.texture);
            return true;
        });
    }

    // Also runs after a failed Build, when the names are still 0; GL ignores 0 when deleting
    // buffers and vertex arrays.
    void Destroy() {
        for (auto& [id, gpu] : textures)
            glDeleteTextures(1, &gpu.texture);
        textures.clear();
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteVertexArrays(1, &vao);
        if (program)
            glDeleteProgram(program);
    }
};

UiRenderer& UiRenderer::Get() {
    static UiRenderer renderer;
    return renderer;
}

void UiRenderer::Install() {
    // The constructor does the registering, so only the first call has an effect.
    Get();
}

UiRenderer::UiRenderer() {
    render::Renderer& renderer = render::Renderer::Get();
    // The hooks keep `this`, which stays valid because the one instance is a function-local
    // static.
    renderer.AddOverlayPass([this](int width, int height) { DrawFrame(width, height); });
    renderer.AddReleaseHook([this] { Release(); });
    World::Get().AddPhaseHook(FramePhase::Render, [] { RectTransform::SyncAllPoses(); });
    World::Get().AddPhaseHook(FramePhase::EndOfFrame, [this] { drawing_ = false; });
}

UiRenderer::~UiRenderer() = default;

int64_t UiRenderer::textureUploads() const {
    return gpu_ ? gpu_->uploads : 0;
}

void UiRenderer::Release() {
    if (gpu_)
        gpu_->Destroy();
    gpu_.reset();
}

void UiRenderer::DrawFrame(int width, int height) {
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    if (!gpu_) {
        gpu_ = std::make_unique<Gpu>();
        // On failure nothing is kept, so the next frame tries the build again.
        if (!gpu_->Build()) {
            gpu_->Destroy();
            gpu_.reset();
            return;
        }
    }
    ++gpu_->frame;
    gpu_->CollectIdle();
    batcher_.Clear();
    // Text meshes go in first, so canvases cover them where they overlap.
    TextMesh::AddAll(batcher_);
    batcher_.AddAllCanvases();
    Flush(batcher_.batches());
    batcher_.Clear();
    // Immediate-mode GUI draws after this pass, during OnGUI.
    drawing_ = true;
    lastDrawCalls_ = drawCalls_;
}

void UiRenderer::DrawImmediate(const UiMesh& mesh) {
    // Release can drop the GL objects while `drawing_` is still true, so both are checked.
    if (!drawing_ || !gpu_)
        return;
    immediate_.Clear();
    immediate_.AddScreenMesh(mesh);
    Flush(immediate_.batches());
    // `drawCalls_` goes on from DrawFrame's count: 3 batched draws and 2 immediate ones report 5.
    lastDrawCalls_ = drawCalls_;
}

void UiRenderer::Flush(std::span<const UiBatch> batches) {
    if (batches.empty())
        return;
    glUseProgram(gpu_->program);
    glUniform2f(gpu_->screen, float(width_), float(height_));
    glUniform1i(gpu_->sampler, 0);
    // Texture() binds while uploading, so the unit the sampler reads must be active before the
    // loop.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gpu_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_->indexBuffer);
    for (const UiBatch& batch : batches) {
        if (batch.indices.empty())
            continue;
        glBindTexture(GL_TEXTURE_2D, gpu_->Texture(*batch.texture));
        glUniform2f(gpu_->texels, float(batch.texture->textureWidth()),
                    float(batch.texture->textureHeight()));
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The size is rounded, so a width of 99.6 becomes 100. An empty clip gives 0, which
            // lets no pixel through.
            glScissor(GLint(batch.clip.x), GLint(batch.clip.y), GLsizei(batch.clip.width + 0.5f),
                      GLsizei(batch.clip.height + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Each batch replaces the contents of both buffers, so its indices count from 0 and the
        // draw starts at offset 0.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices.size() * sizeof(UiVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batch.indices.size() * sizeof(uint32_t)),
                     batch.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
        render::Renderer::Get().CountDrawCalls(1);
    }
    // The scissor test would otherwise go on cutting later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
