/*
 * Checks the off-screen GL context and the renderer's overlay passes: the row order of pixels read
 * back, drawing after a resize, and a frame with no context attached. The fixture creates a 64 by
 * 48 context but leaves it detached, so a test can draw with raw GL calls or attach it to the
 * renderer and run a frame. The renderer and the screen size are shared by the whole process, so
 * what a test changes there has to be undone.
 */
#include "engine/render/gl_context.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"

namespace {

using engine::render::GlContext;
using engine::render::Renderer;

class RenderContext : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gl = GlContext::Create({.width = 64, .height = 48, .offscreen = true});
        ASSERT_NE(gl, nullptr) << "no off-screen GL context";
    }
    // The renderer is given a raw pointer to the context, so it is detached before the context is
    // destroyed. The screen size is put back because drawing to a resized target changes it for
    // later tests.
    void TearDown() override {
        Renderer::Get().Attach(nullptr);
        gl.reset();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineTest::TearDown();
    }

    static std::array<int, 4> PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
        // Four bytes per pixel, row after row: (10, 47) at width 64 starts at (47 * 64 + 10) * 4 =
        // 12072.
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }

    std::unique_ptr<GlContext> gl;
};

TEST_F(RenderContext, ReadPixelsReturnsRowsTopDown) {
    gl->BindTarget();
    glViewport(0, 0, gl->width(), gl->height());
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, gl->height() - 8, gl->width(), 8);  // GL's y runs up: these are the top rows
    glClearColor(1, 0, 0, 1);
    // glClear obeys the scissor box, so GL rows 40 to 47 turn red and come back as rows 0 to 7.
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const auto pixels = gl->ReadPixels();
    ASSERT_EQ(pixels.size(), size_t(64 * 48 * 4));
    EXPECT_EQ(PixelAt(pixels, 64, 10, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(pixels, 64, 10, 47), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(RenderContext, ResizedTargetIsDrawnWhole) {
    gl->Resize(100, 80);
    ASSERT_EQ(gl->width(), 100);
    ASSERT_EQ(gl->height(), 80);
    int seenWidth = 0, seenHeight = 0;
    Renderer::Get().Attach(gl.get());
    const auto token = Renderer::Get().AddOverlayPass([&](int w, int h) {
        seenWidth = w;
        seenHeight = h;
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    Frames(1);
    // The pass captures locals by reference, so it must be gone before they leave scope.
    Renderer::Get().RemoveOverlayPass(token);

    EXPECT_EQ(seenWidth, 100);
    EXPECT_EQ(seenHeight, 80);
    EXPECT_EQ(engine::Screen::width(), 100);
    EXPECT_EQ(engine::Screen::height(), 80);
    const auto pixels = gl->ReadPixels();
    // Opposite corners show that the whole new area was drawn; (99, 79) lies outside the old 64 by
    // 48 target.
    EXPECT_EQ(PixelAt(pixels, 100, 99, 79), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(pixels, 100, 0, 0), (std::array<int, 4>{0, 255, 0, 255}));
}

// No fixture here, so this test attaches no context and ticks the world itself.
TEST(RenderNull, DetachedRendererDrawsNothingAndCallsNoPass) {
    int calls = 0;
    const auto token = Renderer::Get().AddOverlayPass([&](int, int) { ++calls; });
    engine::World::Get().Tick(1.0f / 60.0f);
    Renderer::Get().RemoveOverlayPass(token);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Renderer::Get().lastFrame().drawCalls, 0);
}

}  // namespace
