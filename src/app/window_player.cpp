#include "app/window_player.h"

#include <SDL2/SDL.h>

#include <ostream>

#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"
#include "engine/render/gl_context.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window_events.h"

namespace app {
namespace {

constexpr float kFixedFrameTime = 1.0f / 60.0f;

// Frames are spaced to the target frame rate (60 when the game sets none): vsync alone
// does not hold everywhere (drivers that ignore it, hidden windows), and a spinning loop
// would burn a core.
void WaitForFrameSlot(uint64_t frameStart, double ticksPerSecond) {
    const int fps =
        engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
    const double elapsed = double(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
    const double wait = 1.0 / fps - elapsed;
    if (wait > 0.001)
        SDL_Delay(Uint32(wait * 1000.0));
}

bool RunLoop(engine::render::GlContext& gl, const PlayerOptions& options, int& frames) {
    engine::World& world = engine::World::Get();
    uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    while (!engine::Application::quitRequested() && (!options.frames || frames < *options.frames)) {
        if (!gl.offscreen() && !engine::render::PumpWindowEvents(gl))
            break;
        const uint64_t now = SDL_GetPerformanceCounter();
        const float dt =
            gl.offscreen() ? kFixedFrameTime : float(double(now - last) / ticksPerSecond);
        last = now;
        world.Tick(dt);
        ++frames;
        if (frames == options.frames.value_or(-1) && !options.screenshot.empty())
            return true;
        gl.Swap();
        if (!gl.offscreen())
            WaitForFrameSlot(now, ticksPerSecond);
    }
    return false;
}

bool WriteScreenshot(const engine::render::GlContext& gl, const std::string& path) {
    return engine::render::WritePng(path, gl.width(), gl.height(), gl.ReadPixels());
}

}  // namespace

int RunRendered(const PlayerOptions& options, std::ostream& out) {
    PlayerOptions run = options;
    const bool screenshot = !options.screenshot.empty();
    if (screenshot && !run.frames)
        run.frames = 1;
    auto gl = engine::render::GlContext::Create({.offscreen = screenshot});
    if (!gl) {
        engine::Log::Error("No window could be opened; run with --headless to play without one");
        return 1;
    }
    // Start and Awake of the first frame already read the screen.
    engine::Screen::SetSize(gl->width(), gl->height());
    // Screenshots are for pictures: they play silently.
    if (!screenshot)
        engine::audio::AudioDevice::Open();
    engine::render::Renderer::Get().Attach(gl.get());
    int frames = 0;
    const bool lastFrameKept = RunLoop(*gl, run, frames);
    const bool written = !lastFrameKept || WriteScreenshot(*gl, options.screenshot);
    const auto draws = engine::render::Renderer::Get().lastFrame().drawCalls;
    engine::World::Get().Shutdown();
    engine::PlayerPrefs::Save();
    engine::render::Renderer::Get().Attach(nullptr);
    engine::audio::AudioDevice::Close();
    gl.reset();
    out << "spindrop: " << frames << " frames rendered, " << draws << " draw calls in the last";
    if (lastFrameKept && written)
        out << ", screenshot " << options.screenshot;
    out << '\n';
    return written ? 0 : 1;
}

}  // namespace app
