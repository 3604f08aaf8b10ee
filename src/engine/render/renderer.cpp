/*
 * Runs the render phase of each frame for the attached GL context. Attach sets up the scene pass
 * and hooks RenderFrame into the world; attaching null only tears down. A frame draws requested
 * textures first, then the screen cameras, then overlays and GUI on top. Counts gather in current_
 * and reach last_ only when the frame is complete.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/detail/scene_pass.h"
#include "engine/render/detail/target_pass.h"
#include "engine/render/gl_context.h"
#include "engine/render/screen.h"

namespace engine::render {
Renderer& Renderer::Get() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() : pass_(std::make_unique<detail::ScenePass>()) {}
Renderer::~Renderer() = default;

void Renderer::Attach(GlContext* context) {
    World& world = World::Get();
    // Unhooked first, so no frame can run during the switch and attaching twice never leaves two
    // hooks.
    if (phaseHook_) {
        world.RemovePhaseHook(FramePhase::Render, phaseHook_);
        phaseHook_ = 0;
    }
    // The GL objects belong to the old context, which is still current here.
    if (context_) {
        pass_->Destroy();
        releaseHooks_.Invoke();
    }
    context_ = context;
    last_ = {};
    if (!context_)
        return;
    // On failure the context is dropped and no hook is added, so nothing renders until another
    // Attach.
    if (!pass_->Init()) {
        context_ = nullptr;
        return;
    }
    phaseHook_ = world.AddPhaseHook(FramePhase::Render, [this] { RenderFrame(); });
}

EventToken Renderer::AddOverlayPass(std::function<void(int width, int height)> pass) {
    return overlayPasses_.add(std::move(pass));
}

EventToken Renderer::AddReleaseHook(std::function<void()> hook) {
    return releaseHooks_.add(std::move(hook));
}

void Renderer::RemoveOverlayPass(EventToken token) {
    overlayPasses_.remove(token);
}

void Renderer::RenderFrame() {
    if (!context_)
        return;
    ++frame_;
    current_ = {};
    const int width = context_->width();
    const int height = context_->height();
    Screen::SetSize(width, height);
    detail::DrawRequestedTargets(*pass_, frame_, current_);
    // Drawing into textures may have left another framebuffer bound.
    context_->BindTarget();
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask, and BeginOverlay left depth writes off in
    // the previous frame; without these resets the depth buffer would not be cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture)
            continue;
        pass_->Draw(*camera, frame_, current_);
        ++current_.cameras;
    }
    BeginOverlay(width, height);
    overlayPasses_.Invoke(width, height);
    World::Get().CallOnGUI();
    pass_->EndFrame(frame_);
    last_ = current_;
}

// Overlays layer purely by draw order, with depth testing off and alpha blending on. Unbinding the
// vertex array keeps their attribute setup out of one left bound by the scene pass.
void Renderer::BeginOverlay(int width, int height) {
    context_->BindTarget();
    glBindVertexArray(0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::render
