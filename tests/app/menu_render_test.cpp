// The menus drawn off-screen at 9:16, 9:21 and 3:4, probed where each screen must show.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "data/profile_encoding.h"
#include "engine/core/player_prefs.h"
#include "engine/render/gl_context.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "meta/tili_add_child.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using Rgb = std::array<int, 3>;

// Draws the menus through one off-screen context and checks them by reading single pixels back.
// Open() gives the context and the engine's screen the same size, Draw() runs two frames and keeps
// the picture in `pixels`, RectOf() tells where an object lies and At() samples the kept picture
// there. Distance() then says whether two samples look alike. At() never draws, so each change of
// screen needs a Draw() before it is probed.
class RenderMenus : public GameTest {
protected:
    void TearDown() override {
        // The renderer was given a raw pointer to the context, so it lets go before the context is
        // destroyed. The screen size is shared by the whole process and is put back for the tests
        // that follow.
        engine::render::Renderer::Get().Attach(nullptr);
        gl.reset();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        GameTest::TearDown();
    }
    // One context for every shape: it is resized, not made again.
    void Open(int width, int height) {
        // Only the first shape creates and attaches a context. The later ones go straight to
        // Resize(), so the pointer the renderer holds stays valid.
        if (!gl) {
            gl = engine::render::GlContext::Create(
                {.width = width, .height = height, .offscreen = true});
            ASSERT_NE(gl, nullptr);
            engine::render::Renderer::Get().Attach(gl.get());
        }
        gl->Resize(width, height);
        engine::Screen::SetSize(width, height);
    }
    void Draw() {
        Frames(2);
        pixels = gl->ReadPixels();
        if (const char* dir = std::getenv("SPINDROP_SHOTS"))
            engine::render::WritePng(std::string(dir) + "/" + std::to_string(shot++) + ".png",
                                     gl->width(), gl->height(), pixels);
    }
    // Names the pictures 0.png, 1.png and so on. It runs on through all the shapes, so a later
    // shape does not overwrite an earlier one.
    int shot = 0;
    // The pixel at a screen point (pixels, origin bottom-left).
    Rgb At(engine::Vector2 p) const {
        // A point beyond the edge reads the nearest edge pixel instead of indexing outside the
        // buffer.
        const int x = std::clamp(int(p.x), 0, gl->width() - 1);
        // Screen points count up from the bottom while the rows are stored from the top: at height
        // 960, y = 0 reads row 959 and y = 959 reads row 0.
        const int y = std::clamp(gl->height() - 1 - int(p.y), 0, gl->height() - 1);
        // Four bytes a pixel, the fourth left out of the result. At width 540, x = 10 in row 2
        // starts at byte (2 * 540 + 10) * 4 = 4360.
        const uint8_t* px = &pixels[(size_t(y) * size_t(gl->width()) + size_t(x)) * 4];
        return {px[0], px[1], px[2]};
    }
    static engine::Rect RectOf(const engine::Transform& t) {
        // Casting to a reference throws if the object has no RectTransform, so a wrong object ends
        // the test instead of giving a meaningless rectangle.
        return dynamic_cast<const engine::RectTransform&>(t).screenRect();
    }
    static engine::Rect RectOf(const std::string& name) {
        return RectOf(engine::GameObject::Find(name)->transform());
    }
    static int Distance(Rgb a, Rgb b) {
        // Ranges from 0 to 765; (200, 100, 50) against (180, 110, 50) gives 20 + 10 + 0 = 30.
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    // A dark card is drawn over the middle of the screen (probed at `x`, a share of the
    // width, beside a picture the card shows in the middle).
    void ExpectCardInTheMiddle(const std::string& where, float x = 0.5f) {
        const Rgb c = At({gl->width() * x, gl->height() * 0.5f});
        EXPECT_LT(c[0] + c[1] + c[2], 3 * 110) << where;
    }

    std::unique_ptr<engine::render::GlContext> gl;
    std::vector<uint8_t> pixels;
};

TEST_F(RenderMenus, EveryScreenShowsWhatItMustAtEachShape) {
    const struct { int width, height; } sizes[] = {{540, 960}, {540, 1260}, {720, 960}};
    for (const auto& size : sizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        // Clears what the previous shape's run stored, so every shape starts from the same
        // profile.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("rewardsTimes", 2);  // today's bonus makes it day 3
        Open(size.width, size.height);
        LoadGame();
        Draw();
        const auto day = [&](int d) {
            return RectOf(*engine::GameObject::Find("7day")->transform().Find(
                "C/Days/" + std::to_string(d) + "/Cell"));
        };
        // Today's cell must stand out both from a day still to come and from one already
        // collected.
        EXPECT_GT(Distance(At(day(3).center()), At(day(5).center())), 40) << at << " today";
        EXPECT_GT(Distance(At(day(3).center()), At(day(1).center())), 40) << at << " collected";

        Tap("7dayClose");
        Draw();
        const engine::Rect play = RectOf("PlayBTN");
        // Taken 12 pixels above the button's top edge, as the background to compare with. The
        // other probe lies 0.3 of the height above the centre, still inside because the edge is at
        // 0.5.
        const Rgb above = At({play.center().x, play.yMax() + 12});
        EXPECT_GT(Distance(At(play.center() + engine::Vector2(0, play.height * 0.3f)), above), 120)
            << at << " play button";

        Tap("SkinBTN");
        Frames(2);
        Draw();
        const engine::Rect cell = RectOf("skin0");
        // Compares 6 pixels either side of the cell's left edge: a cell starting at x = 40 is
        // probed at 46 and 34.
        EXPECT_GT(Distance(At({cell.xMin() + 6, cell.center().y}),
                           At({cell.xMin() - 6, cell.center().y})),
                  20)
            << at << " skin cell";
        // Skin 1's portrait: its ball drawn over a clear background, lit from one side.
        const engine::Sprite& portrait = *ui().icons[2];
        const int side = portrait.width();
        EXPECT_EQ(portrait.GetPixel(1, 1).a, 0.0f) << at << " portrait corner";
        const engine::Color lit = portrait.GetPixel(side / 2, side / 2);
        EXPECT_EQ(lit.a, 1.0f) << at << " portrait ball";
        // The ball's centre against a point nearer its rim; equal colours would mean a flat, unlit
        // disc. For a side of 100 the points are (50, 50) and (50, 20).
        EXPECT_NE(lit, portrait.GetPixel(side / 2, side / 5)) << at << " portrait shading";
        Tap("ShopClose");

        engine::FindObjectsOfType<meta::TiliAddChild>(true).front()->ShowType(0);
        Draw();
        ExpectCardInTheMiddle(at + " top-up");
        Tap("TiliClose");

        Tap("PlayBTN");
        ASSERT_TRUE(RunUntil([] { return game::mc::stat == game::userstat::PLAYING; }));
        FreezeBall();
        const int last = int(base().platforms.size()) - 1;
        // Moves the run to its middle without playing it; the frames inside Draw() then bring the
        // bar up to date.
        ball().currentPlayformId = last / 2;
        Draw();
        const float fill = ball().progression->fillAmount;
        // The halving is in whole numbers on both sides: with last = 25 the ball is at 12 and the
        // fill must be 12 / 25 = 0.48.
        EXPECT_FLOAT_EQ(fill, float(last / 2) / float(last)) << at;
        const engine::Rect bar = RectOf(ball().progression->transform());
        const float y = bar.center().y;
        // Where the filled part stops: a bar from x = 100, 300 wide and 0.48 full, ends at 244 and
        // is probed at 236 and 252.
        const float end = bar.xMin() + bar.width * fill;
        EXPECT_GT(Distance(At({end - 8, y}), At({end + 8, y})), 40) << at << " bar end";
        EXPECT_LT(Distance(At({end - 8, y}), At({bar.xMin() + 8, y})), 60) << at << " bar fill";

        ball().Fail();
        AwaitFailScreen();
        ball().restartBTNTime = 0;  // the delay itself is tested headless
        Draw();
        ExpectCardInTheMiddle(at + " fail");
        EXPECT_TRUE(ball().restartBTN->activeSelf());

        // Set before loading, so the level starts without the menu and no tap on PlayBTN is
        // needed.
        game::mc::go2Next = true;
        LoadGame();
        Frames(1);
        FreezeBall();
        ASSERT_TRUE(WinToFinishScreen());
        Draw();
        ExpectCardInTheMiddle(at + " finish", 0.25f);
        // The flag is static and outlives the scene; left set, it would make the next shape skip
        // the menus it has to check.
        game::mc::go2Next = false;
    }
}

}  // namespace
}  // namespace spindrop::test
