/*
 * Gives a game test an off-screen GL context: SetUp attaches it to the renderer, Capture copies
 * the frame and Pixel reads that copy.
 */
#include "render_fixture.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace spindrop::test {

void RenderedGameTest::SetUp() {
    GameTest::SetUp();
    gl_ = engine::render::GlContext::Create({.offscreen = true});
    if (!gl_)
        GTEST_SKIP() << "no off-screen GL here";
    engine::Screen::SetSize(gl_->width(), gl_->height());
    engine::render::Renderer::Get().Attach(gl_.get());
}

void RenderedGameTest::TearDown() {
    // Detached before gl_ is freed, or the renderer would keep a dangling pointer.
    engine::render::Renderer::Get().Attach(nullptr);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    GameTest::TearDown();
    gl_.reset();
}

void RenderedGameTest::Capture() {
    frame_ = gl_->ReadPixels();
}

Rgb RenderedGameTest::Pixel(int x, int y) const {
    // Rows are read as top first: at height 960, y 0 is row 959.
    const int row = gl_->height() - 1 - y;
    const uint8_t* p = &frame_[(size_t(row) * size_t(gl_->width()) + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
}

}  // namespace spindrop::test
