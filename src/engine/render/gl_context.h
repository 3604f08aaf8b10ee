// An OpenGL ES 3.0 context through SDL2: a visible resizable window, or off-screen (a
// hidden window whose frames go to a framebuffer object of the requested size, so resizing
// works even where the video driver cannot resize its surface, as with SDL's offscreen
// driver on Mesa). Frames draw into target(); ReadPixels reads what was drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine::render {

struct GlContextDesc {
    int width = 540;  // pixels
    int height = 960;
    bool offscreen = false;
    bool vsync = true;
    bool resizable = true;
    std::string title = "Spindrop";
};

class GlContext {
public:
    // Null (with a log line saying why) when no context can be made. Off-screen creation
    // falls back to SDL's offscreen video driver when no display is reachable.
    static std::unique_ptr<GlContext> Create(const GlContextDesc& desc);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool offscreen() const { return offscreen_; }
    SDL_Window* window() const { return window_; }

    // Off-screen: reallocates the target. Window: resizes the window.
    void Resize(int width, int height);
    // Window: reads the drawable size again after the window was resized by the user.
    void SyncDrawableSize();
    // Binds the framebuffer frames draw into (the default one for a window).
    void BindTarget() const;
    // Shows the frame (window only; off-screen it only flushes).
    void Swap();
    // The current target as RGBA8, rows from the top of the image down.
    std::vector<uint8_t> ReadPixels() const;

private:
    GlContext() = default;
    bool CreateTarget();
    void DestroyTarget();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool videoHeld_ = false;
    int width_ = 0;
    int height_ = 0;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned depthBuffer_ = 0;
};

}  // namespace engine::render
