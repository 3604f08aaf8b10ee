/*
 * Keeps one GL copy per mesh and texture, keyed by source address and checked against instance id
 * and version. A lookup creates or refreshes the entry, stamps it with the frame and returns it;
 * Collect() later drops entries by that stamp. Every call that may reach GL needs the context
 * current, Clear() included, since it deletes the GL objects.
 */
#include "engine/render/detail/gpu_cache.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/mesh.h"
#include "engine/render/detail/shader.h"
#include "engine/render/texture.h"

namespace engine::render::detail {
namespace {

// Interleaved: position, normal, uv, colour.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Resetting to zero matters as much as deleting: vao 0 makes Upload() create new objects, and
// version 0 makes Mesh() see the entry as stale.
void DeleteMesh(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

std::vector<Vertex> Interleave(const engine::Mesh& mesh) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    // Positions set the vertex count. Shorter or empty attribute lists are filled with an upward
    // normal, uv (0, 0) and white, so each vertex is complete.
    std::vector<Vertex> out(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Vertex& v = out[i];
        const Vector3 n = i < normals.size() ? normals[i] : Vector3(0, 1, 0);
        const Vector2 t = i < uv.size() ? uv[i] : Vector2(0, 0);
        const Color c = i < colors.size() ? colors[i] : Color::White();
        v = {{positions[i].x, positions[i].y, positions[i].z},
             {n.x, n.y, n.z},
             {t.x, t.y},
             {c.r, c.g, c.b, c.a}};
    }
    return out;
}

std::vector<uint32_t> ValidIndices(const engine::Mesh& mesh) {
    // A triangle naming a vertex that does not exist is dropped, not drawn out of bounds.
    const auto& triangles = mesh.triangles();
    const size_t count = mesh.vertices().size();
    std::vector<uint32_t> out;
    out.reserve(triangles.size());
    // Stops at the last full triple: with 7 indices, the seventh is ignored.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The sign tests come first because a negative int cast to size_t would turn into a huge
        // value.
        if (a < 0 || b < 0 || c < 0 || size_t(a) >= count || size_t(b) >= count ||
            size_t(c) >= count) {
            continue;
        }
        out.insert(out.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
    }
    return out;
}

}  // namespace

void GpuCache::Upload(GpuMesh& gpu, const engine::Mesh& mesh) {
    // The GL names are made once and reused; later uploads only replace the buffers' contents.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    const std::vector<Vertex> vertices = Interleave(mesh);
    const std::vector<uint32_t> indices = ValidIndices(mesh);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is recorded in the bound vertex array, so this must follow
    // glBindVertexArray. Drawing then needs only the vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    // Captures the buffer now bound to GL_ARRAY_BUFFER along with the offset, so the vertex buffer
    // has to be bound first.
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kVertexColor);
    glVertexAttribPointer(kVertexColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Unbinding keeps a later index buffer bind from changing this mesh's vertex array.
    glBindVertexArray(0);
    // Counts the indices that survived ValidIndices(), not those in the mesh.
    gpu.indexCount = int(indices.size());
    gpu.version = mesh.version();
}

const GpuMesh* GpuCache::Mesh(const engine::Mesh& mesh, int64_t frame) {
    // A missing entry is inserted with all fields zero. References into an unordered_map survive
    // rehashing, so the returned pointer holds until Collect() or Clear() erases the entry.
    GpuMesh& gpu = meshes_[&mesh];
    if (gpu.sourceId != mesh.GetInstanceID()) {
        if (gpu.vao)
            DeleteMesh(gpu);
        gpu.sourceId = mesh.GetInstanceID();
    }
    // A new entry has version 0, so its first upload relies on the mesh's version being nonzero.
    if (gpu.version != mesh.version())
        Upload(gpu, mesh);
    gpu.lastUsed = frame;
    return &gpu;
}

unsigned GpuCache::White() {
    if (white_)
        return white_;
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return white_;
}

unsigned GpuCache::Texture(const engine::Texture2D* texture, int64_t frame) {
    if (!texture)
        return White();
    // A different instance id means another texture now lives at this address, so the old GL
    // texture and its version are thrown away.
    GpuTexture& gpu = textures_[texture];
    if (gpu.sourceId != texture->GetInstanceID()) {
        if (gpu.texture)
            glDeleteTextures(1, &gpu.texture);
        gpu = {};
        gpu.sourceId = texture->GetInstanceID();
    }
    if (!gpu.texture)
        glGenTextures(1, &gpu.texture);
    // Bound even when nothing is uploaded, so the call changes the binding of the active texture
    // unit.
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    if (gpu.version != texture->version()) {
        // Our rows run top-down and uv (0, 0) is the bottom-left, so upload flipped.
        const int w = texture->width(), h = texture->height();
        std::vector<uint8_t> flipped(texture->pixels().size());
        const size_t row = size_t(w) * 4;
        for (int y = 0; y < h; ++y) {
            // With h = 3, output row 0 comes from source row 2 and output row 2 from source row 0.
            // The pixels must hold w * h * 4 bytes.
            std::copy_n(texture->pixels().begin() + std::ptrdiff_t(size_t(h - 1 - y) * row), row,
                        flipped.begin() + std::ptrdiff_t(size_t(y) * row));
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.data());
        const GLint filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap =
            texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        gpu.version = texture->version();
    }
    gpu.lastUsed = frame;
    return gpu.texture;
}

void GpuCache::Collect(int64_t frame, int64_t idleFrames) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // At frame 240 with 120 idle frames, an entry last used at 120 stays and one from 119
        // goes.
        if (frame - it->second.lastUsed <= idleFrames) {
            ++it;
            continue;
        }
        DeleteMesh(it->second);
        // erase() returns the next entry; incrementing the erased iterator would be invalid.
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame - it->second.lastUsed <= idleFrames) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = textures_.erase(it);
    }
}

void GpuCache::Clear() {
    for (auto& [mesh, gpu] : meshes_)
        DeleteMesh(gpu);
    for (auto& [texture, gpu] : textures_)
        glDeleteTextures(1, &gpu.texture);
    meshes_.clear();
    textures_.clear();
    if (white_)
        glDeleteTextures(1, &white_);
    // Zero makes White() create the pixel again if drawing resumes.
    white_ = 0;
}

}  // namespace engine::render::detail
