/*
 * Creates an SDL window with an OpenGL ES context and, for off-screen use, a framebuffer object
 * that stands in for the window's surface. Create runs in a fixed order: video subsystem, GL
 * attributes, window, context, then target or drawable size. The destructor undoes whatever part
 * of that was reached, so a failed Create cleans up by dropping its half-built object. width_ and
 * height_ hold the size in pixels that the target and ReadPixels work with.
 */
#include "engine/render/gl_context.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine::render {
namespace {

// Each context holds one reference on SDL's video subsystem.
bool InitVideo(bool offscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    // A visible window has no fallback: the offscreen driver could start, but nothing would be
    // shown.
    if (!offscreen) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    // No display: Mesa draws without one through SDL's offscreen driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    Log::Error(std::string("Cannot start SDL video off-screen: ") + SDL_GetError());
    return false;
}

// SDL reads these attributes when it creates the window and context, so they must be set before
// both.
void RequestEs30() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const GlContextDesc& desc) {
    if (desc.width <= 0 || desc.height <= 0) {
        Log::Error("A GL context needs a positive size, not " + std::to_string(desc.width) + "x" +
                   std::to_string(desc.height));
        return nullptr;
    }
    if (!InitVideo(desc.offscreen))
        return nullptr;
    RequestEs30();
    // With high DPI allowed, a window's drawable may have more pixels than the size asked for, for
    // instance 1080x1920 for a 540x960 window on a 2x display.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= desc.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (desc.resizable && !desc.offscreen)
        flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<GlContext> gl(new GlContext());
    // Set before anything below can fail, so that each early return gives the video reference back
    // through the destructor.
    gl->videoHeld_ = true;
    gl->offscreen_ = desc.offscreen;
    gl->window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, desc.width, desc.height, flags);
    if (!gl->window_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // SDL also makes the new context current, which the GL calls further down rely on.
    gl->context_ = SDL_GL_CreateContext(gl->window_);
    if (!gl->context_) {
        Log::Error(std::string("Cannot create an OpenGL ES 3.0 context: ") + SDL_GetError());
        return nullptr;
    }
    if (!desc.offscreen)
        SDL_GL_SetSwapInterval(desc.vsync ? 1 : 0);
    // CreateTarget sizes its buffers from these two, so they are set first. For a window,
    // SyncDrawableSize then replaces them with the real pixel size.
    gl->width_ = desc.width;
    gl->height_ = desc.height;
    if (desc.offscreen) {
        if (!gl->CreateTarget())
            return nullptr;
    } else {
        gl->SyncDrawableSize();
    }
    Log::Info(std::string("GL context: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              (desc.offscreen ? " (off-screen)" : ""));
    return gl;
}

// Teardown runs in reverse: GL objects need the context, the context needs its window, and the
// window needs the video subsystem.
GlContext::~GlContext() {
    if (context_) {
        DestroyTarget();
        SDL_GL_DeleteContext(context_);
    }
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoHeld_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Builds the colour and depth-stencil buffers at width_ by height_ and leaves the new framebuffer
// bound. On failure the names stay in the members, where DestroyTarget can still free them.
bool GlContext::CreateTarget() {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The off-screen framebuffer is incomplete");
        return false;
    }
    return true;
}

void GlContext::DestroyTarget() {
    // Zero means there is no target, as for a window or after an earlier DestroyTarget.
    if (!framebuffer_)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
}

void GlContext::Resize(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    // The window's size is in screen units, so the pixel size is read back from SDL rather than
    // taken from the arguments.
    if (!offscreen_) {
        SDL_SetWindowSize(window_, width, height);
        SyncDrawableSize();
        return;
    }
    // The old buffers go before the members change and new ones are allocated, so what was drawn
    // at the former size is lost.
    DestroyTarget();
    width_ = width;
    height_ = height;
    CreateTarget();
}

void GlContext::SyncDrawableSize() {
    // Off-screen, the size belongs to the framebuffer object; the hidden window's size must not
    // overwrite it.
    if (offscreen_)
        return;
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

void GlContext::BindTarget() const {
    // For a window framebuffer_ stays 0, which is GL's name for the default framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlContext::Swap() {
    if (offscreen_) {
        glFlush();
        return;
    }
    SDL_GL_SwapWindow(window_);
}

std::vector<uint8_t> GlContext::ReadPixels() const {
    BindTarget();
    // Widened to size_t before multiplying, so large sizes do not overflow int.
    const size_t row = size_t(width_) * 4;
    std::vector<uint8_t> pixels(row * size_t(height_));
    // Rows are packed without padding, matching the tightly sized vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; images run top-down.
    std::vector<uint8_t> line(row);
    // Swaps rows from both ends towards the middle. With a height of 5, rows 0 and 4 and rows 1
    // and 3 trade places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* top = pixels.data() + size_t(y) * row;
        uint8_t* bottom = pixels.data() + size_t(height_ - 1 - y) * row;
        std::memcpy(line.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, line.data(), row);
    }
    return pixels;
}

}  // namespace engine::render
