// ScenePass: particles, as camera-facing quads in one draw per system.
#include <GLES3/gl3.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/detail/scene_pass.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::render::detail {
namespace {

void SetConstantInstance() {
    // Particles carry world positions and colours per vertex: identity model, white tint.
    for (unsigned column = 0; column < 4; ++column) {
        // With its array disabled, an attribute takes one constant value for all vertices. The
        // enable flag belongs to the bound vertex array, so particleVao_ must be bound before this
        // function runs.
        glDisableVertexAttribArray(kModel + column);
        float v[4] = {0, 0, 0, 0};
        v[column] = 1;
        glVertexAttrib4fv(kModel + column, v);
    }
    for (unsigned column = 0; column < 3; ++column) {
        glDisableVertexAttribArray(kNormalMatrix + column);
        float v[3] = {0, 0, 0};
        v[column] = 1;
        glVertexAttrib3fv(kNormalMatrix + column, v);
    }
    glDisableVertexAttribArray(kInstanceColor);
    glVertexAttrib4f(kInstanceColor, 1, 1, 1, 1);
}

}  // namespace

void ScenePass::AppendQuads(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                            const Color& tint) {
    // Two triangles sharing the diagonal from (-1, -1) to (1, 1), written out as six vertices
    // because particles are drawn without an index buffer.
    static constexpr float kCorners[6][2] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    for (const Particle& p : system.particles()) {
        const Vector3 center = system.WorldPosition(p);
        const Color c = system.ColorOf(p);
        // Corners lie at -1 and 1, so half the size gives the full width: size 2 reaches 1 unit
        // each way from the center.
        const float half = p.size * 0.5f;
        for (const auto& corner : kCorners) {
            const Vector3 at = center + right * (corner[0] * half) + up * (corner[1] * half);
            // The uv maps corner -1 to 0 and 1 to 1. The fixed normal only fills the vertex
            // layout, as DrawParticles() turns lighting off.
            particleVertices_.push_back({{at.x, at.y, at.z},
                                         {0, 0, -1},
                                         {corner[0] * 0.5f + 0.5f, corner[1] * 0.5f + 0.5f},
                                         {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}});
        }
    }
}

void ScenePass::DrawParticles(const Camera& camera, int64_t frame, FrameStats& stats) {
    // Quads built on the camera's own axes lie parallel to its view plane, whichever way it turns.
    const Vector3 right = camera.transform().right();
    const Vector3 up = camera.transform().up();
    bool stateSet = false;
    for (const ParticleSystem* system : ParticleSystem::all()) {
        const int layer = system->gameObject().layer;
        // The range test comes before the shift, since shifting a 32-bit value by 32 or more is
        // undefined.
        if (system->particleCount() == 0 || layer < 0 || layer > 31 ||
            !((unsigned(camera.cullingMask) >> layer) & 1u)) {
            continue;
        }
        // Set up at the first system that is drawn; a camera that sees no particles leaves the GL
        // state alone.
        if (!stateSet) {
            glBindVertexArray(particleVao_);
            SetConstantInstance();
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Depth testing stays on, so solid objects hide particles, but no depth is written, so
            // overlapping quads do not cut holes in each other.
            glDepthMask(GL_FALSE);
            glUniform1i(program_.lit, 0);
            // Uniforms keep their values between draws, so the last mesh's texture scale and
            // offset would otherwise carry over.
            glUniform4f(program_.uvScaleOffset, 1, 1, 0, 0);
            stateSet = true;
        }
        const Material* material = system->material.get();
        const Texture2D* texture = material && material->mainTexture ? material->mainTexture.get()
                                                                     : particleTexture_.get();
        particleVertices_.clear();
        AppendQuads(*system, right, up, material ? material->color() : Color::White());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache_.Texture(texture, frame));
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
        // New storage for each system lets earlier draws keep the data they were issued with. The
        // buffer name stays the same, so the attribute pointers set in Init() still hold.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleVertices_.size() * sizeof(ParticleVertex)),
                     particleVertices_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(particleVertices_.size()));
        ++stats.drawCalls;
        stats.particles += system->particleCount();
    }
    // The mask also governs glClear, so depth writes are turned back on for what follows.
    if (stateSet)
        glDepthMask(GL_TRUE);
}

}  // namespace engine::render::detail
