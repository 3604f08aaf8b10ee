#include "app/window_player.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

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
// would burn a core. Slots follow one schedule, so rounding a wait never adds up.
class FramePacer {
public:
    FramePacer() : ticksPerSecond_(double(SDL_GetPerformanceFrequency())) {}

    void Wait() {
        const int fps = engine::Application::targetFrameRate() > 0
                            ? engine::Application::targetFrameRate()
                            : 60;
        const auto period = uint64_t(ticksPerSecond_ / fps);
        const uint64_t now = SDL_GetPerformanceCounter();
        // A frame that ran long (or a paused window) starts a new schedule: no burst after.
        next_ = next_ == 0 || now > next_ + period ? now + period : next_ + period;
        const double ahead = double(next_ - std::min(now, next_)) / ticksPerSecond_;
        // SDL_Delay may oversleep by a millisecond; the rest is waited out in small steps.
        if (ahead > 0.002)
            SDL_Delay(Uint32((ahead - 0.002) * 1000.0));
        while (SDL_GetPerformanceCounter() < next_)
            SDL_Delay(0);
    }

private:
    double ticksPerSecond_;
    uint64_t next_ = 0;
};

bool RunLoop(engine::render::GlContext& gl, const PlayerOptions& options, int& frames) {
    engine::World& world = engine::World::Get();
    uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    FramePacer pacer;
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
            pacer.Wait();
    }
    return false;
}

// The framebuffer's alpha is the blend's leftover, not transparency: pictures are opaque.
bool WriteScreenshot(const engine::render::GlContext& gl, const std::string& path) {
    std::vector<uint8_t> pixels = gl.ReadPixels();
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return engine::render::WritePng(path, gl.width(), gl.height(), pixels);
}

bool SameText(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    return *a == *b;
}

// SDL falls back to a driver that draws nowhere when no display is reachable (over SSH,
// say): a window nobody sees would run for ever. Asking for one through SDL_VIDEODRIVER
// is fine.
bool DrawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !(SameText(driver, "offscreen") || SameText(driver, "dummy")))
        return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && SameText(asked, driver))
        return false;
    engine::Log::Error(std::string("No display to open a window on (SDL chose its '") + driver +
                       "' video driver). Run with --headless to play without a window, or "
                       "--screenshot FILE to draw a picture off-screen.");
    return true;
}

}  // namespace

int RunRendered(const PlayerOptions& options, std::ostream& out) {
    PlayerOptions run = options;
    const bool screenshot = !options.screenshot.empty();
    if (screenshot && !run.frames)
        run.frames = 1;
    auto gl = engine::render::GlContext::Create(
        {.width = options.width, .height = options.height, .offscreen = screenshot});
    if (!gl) {
        engine::Log::Error("No window could be opened; run with --headless to play without one");
        return 1;
    }
    if (!screenshot && DrawsNowhere()) {
        engine::World::Get().Shutdown();
        return 2;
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
