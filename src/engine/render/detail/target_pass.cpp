/*
 * Renders each enabled camera whose texture has been requested and hands the pixels to that
 * texture. Every such camera gets a temporary framebuffer, which is bound while ScenePass draws
 * and is released at the end of the loop step. Framebuffer 0 is bound afterwards, so a caller that
 * draws elsewhere must bind its own target again.
 */
#include "engine/render/detail/target_pass.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/detail/scene_pass.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine::render::detail {
namespace {

// A framebuffer made for one read-back: these draws happen when a page opens, not per frame.
class ScratchTarget {
public:
    // Leaves the new framebuffer bound, so whatever is drawn next lands in it.
    ScratchTarget(int width, int height) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  buffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  buffers_[1]);
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~ScratchTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(2, buffers_);
    }
    // A copy would delete the same GL names a second time.
    ScratchTarget(const ScratchTarget&) = delete;
    ScratchTarget& operator=(const ScratchTarget&) = delete;

    bool complete() const { return complete_; }

private:
    GLuint framebuffer_ = 0;
    GLuint buffers_[2] = {0, 0};
    bool complete_ = false;
};

std::vector<uint8_t> ReadBack(int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    // Rows are packed without padding, matching the buffer's size: 64 by 32 pixels take 8192
    // bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL rows already run bottom-up, as sprites keep them.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace

void DrawRequestedTargets(ScenePass& pass, int64_t frame, FrameStats& stats) {
    for (const Camera* camera : Camera::allCameras()) {
        RenderTexture* target = camera->targetTexture.get();
        if (!target || !target->requested() || target->width() <= 0)
            continue;
        ScratchTarget scratch(target->width(), target->height());
        if (!scratch.complete()) {
            Log::Error("Render texture '" + target->name + "': framebuffer incomplete");
            // The texture is handed an empty image on failure, and the remaining cameras still get
            // their turn.
            target->Store({});
            continue;
        }
        glDepthMask(GL_TRUE);
        pass.Draw(*camera, frame, stats);
        ++stats.cameras;
        // Has to run before scratch goes out of scope, because glReadPixels reads the bound
        // framebuffer and the destructor unbinds it.
        target->Store(ReadBack(target->width(), target->height()));
    }
}

}  // namespace engine::render::detail
