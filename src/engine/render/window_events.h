// Hands the window's pending events to the engine: mouse and touch to Input (pixels of
// the drawable, origin bottom-left), keys to Input, size changes to the context, focus
// and minimising to the world.
#pragma once

namespace engine::render {

class GlContext;

// False once the user closed the window.
bool PumpWindowEvents(GlContext& context);

}  // namespace engine::render
