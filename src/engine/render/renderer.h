// Draws the world into a GL context in the world's Render phase: every enabled camera in
// depth order (opaque renderers grouped by mesh and material state into instanced draws,
// then transparent ones back to front, then particles), then the overlay passes (the UI),
// then OnGUI. With no context attached nothing is drawn and nothing else changes (the
// headless path).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/event.h"

namespace engine::render {

class GlContext;
namespace detail {
class ScenePass;
}

struct FrameStats {
    int drawCalls = 0;
    int instances = 0;  // mesh draws, whether alone or in an instanced batch
    int culled = 0;     // renderers left out as outside a camera's view
    int particles = 0;
    int cameras = 0;
};

class Renderer {
public:
    static Renderer& Get();
    ~Renderer();

    // Draws into `context` every frame from now on; null detaches and frees the GL
    // objects. The caller keeps the context alive while attached.
    void Attach(GlContext* context);
    GlContext* context() const { return context_; }

    // Runs after the 3D pass of every rendered frame with the whole target bound as the
    // viewport, depth test off and alpha blending on. Passes run in the order added.
    EventToken AddOverlayPass(std::function<void(int width, int height)> pass);
    void RemoveOverlayPass(EventToken token);
    // Runs when a context is detached, while it is still current, so overlay passes can
    // free the GL objects they made in it.
    EventToken AddReleaseHook(std::function<void()> hook);

    // One frame; the Render phase hook calls it while a context is attached.
    void RenderFrame();

    // Draw calls of the last rendered frame; overlay passes add theirs with CountDrawCalls.
    const FrameStats& lastFrame() const { return last_; }
    void CountDrawCalls(int drawCalls) { current_.drawCalls += drawCalls; }

private:
    Renderer();
    void BeginOverlay(int width, int height);

    GlContext* context_ = nullptr;
    EventToken phaseHook_ = 0;
    Event<int, int> overlayPasses_;
    Event<> releaseHooks_;
    FrameStats current_;
    FrameStats last_;
    int64_t frame_ = 0;
    std::unique_ptr<detail::ScenePass> pass_;
};

}  // namespace engine::render
