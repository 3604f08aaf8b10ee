/*
 * Draws a native alert over a game canvas into an off-screen GL context and checks the pixels read
 * back. The fixture attaches the context to the renderer for one test and takes it off again. The
 * test fills the game's canvas with green, so the green part of a pixel tells what lies there:
 * bare game, dimmed game or the dialog's panel.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_placement.h"
#include "platform/native_dialogs.h"
#include "platform/overlays/overlays.h"
#include "platform/service.h"
#include "platform_fixture.h"

namespace {

using Rgb = std::array<int, 3>;

class RenderDialogOverlay : public spindrop::test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        gl = engine::render::GlContext::Create({.width = 180, .height = 320, .offscreen = true});
        ASSERT_NE(gl, nullptr) << "no off-screen GL context";
        engine::render::Renderer::Get().Attach(gl.get());
    }
    void TearDown() override {
        // The renderer holds a plain pointer to the context, so it must be detached before the
        // context is destroyed.
        engine::render::Renderer::Get().Attach(nullptr);
        gl.reset();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        platform::Service<platform::INativeDialogs>::Reset();
        PlatformTest::TearDown();
    }
    // The pixel at screen point (x, y), y counted from the bottom like the UI.
    Rgb At(const std::vector<uint8_t>& rgba, float x, float y) const {
        // Rows are read from the top while y counts from the bottom: with a height of 320, y = 3
        // is row 316. Each pixel takes four bytes.
        const size_t row = size_t(gl->height() - 1 - int(y));
        const size_t at = (row * size_t(gl->width()) + size_t(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2]};
    }

    std::unique_ptr<engine::render::GlContext> gl;
};

// The game's top-most canvas (the VPN gate's sorts at 32767) stays under the system dialog.
TEST_F(RenderDialogOverlay, DialogDrawsAboveTheGamesTopCanvasWithItsPanelOverTheDimming) {
    engine::GameObject& game = engine::GameObject::Create("GameCanvas");
    game.AddComponent<engine::RectTransform>();
    game.AddComponent<engine::Canvas>().sortingOrder = 32767;
    engine::CreateUiRect("Cover", game.transform(), engine::kUiFill)
        .gameObject()
        .AddComponent<engine::Image>()
        .color = {0, 1, 0, 1};
    platform::CreateOverlays();
    platform::Service<platform::INativeDialogs>::Get().ShowAlert(
        {"No connection", "Check your network.", {{"Retry", {}}}, {}});
    Frames(2);

    const std::vector<uint8_t> rgba = gl->ReadPixels();
    const auto& panel =
        static_cast<engine::RectTransform&>(engine::GameObject::Find("DialogPanel")->transform());
    const engine::Rect box = panel.screenRect();
    // Two pixels inside the panel's left edge, at half its height, while the next sample lies near
    // the screen's lower left corner, outside the panel.
    const Rgb panelPixel = At(rgba, box.xMin() + 2, box.center().y);
    const Rgb dimmed = At(rgba, 3, 3);
    const Rgb gameGreen{0, 255, 0};
    EXPECT_NE(dimmed, gameGreen) << "the dimming lies over the game's canvas";
    EXPECT_GT(dimmed[1], 40) << "the game shows through the dimming";
    EXPECT_NE(panelPixel, dimmed);
    // If the panel let the game through, its green would come close to that of the dimmed corner.
    EXPECT_LT(panelPixel[1], dimmed[1]) << "the panel is opaque, not green";
}

}  // namespace
