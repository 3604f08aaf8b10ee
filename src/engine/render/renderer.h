// Draws the world into a GL context in the world's Render phase: every enabled camera in
// depth order, then the overlay passes (the UI), then OnGUI. With no context attached
// nothing is drawn and nothing else changes (the headless path).
#pragma once

#include <functional>

#include "engine/core/event.h"

namespace engine::render {

class GlContext;

struct FrameStats {
    int drawCalls = 0;
    int instances = 0;  // objects drawn, whether alone or in an instanced batch
    int cameras = 0;
};

class Renderer {
public:
    static Renderer& Get();

    // Draws into `context` every frame from now on; null detaches. The caller keeps the
    // context alive while attached.
    void Attach(GlContext* context);
    GlContext* context() const { return context_; }

    // Runs after the 3D pass of every rendered frame with the whole target bound as the
    // viewport, depth test off and alpha blending on. Passes run in the order added.
    EventToken AddOverlayPass(std::function<void(int width, int height)> pass);
    void RemoveOverlayPass(EventToken token);

    // One frame; the Render phase hook calls it while a context is attached.
    void RenderFrame();

    // Draw calls of the last rendered frame, overlay passes included when they count theirs.
    const FrameStats& lastFrame() const { return last_; }
    void CountDrawCalls(int drawCalls) { current_.drawCalls += drawCalls; }

private:
    Renderer() = default;
    void BeginOverlay(int width, int height);

    GlContext* context_ = nullptr;
    EventToken phaseHook_ = 0;
    Event<int, int> overlayPasses_;
    FrameStats current_;
    FrameStats last_;
};

}  // namespace engine::render
