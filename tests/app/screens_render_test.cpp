// The game's screens drawn off-screen (Mesa): the card, the start screen, the HUD, the fail
// and the finish screens, probed at their controls.
#include <gtest/gtest.h>

#include "engine/core/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "render_fixture.h"

namespace spindrop::test {
namespace {

class RenderScreens : public RenderedGameTest {
protected:
    // The drawn colour at the centre of the UI object `name` (offset in pixels).
    Rgb At(const std::string& name, float dx = 0, float dy = 0) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        if (!go)
            return {};
        const engine::Vector2 c =
            dynamic_cast<engine::RectTransform&>(go->transform()).screenRect().center();
        Capture();
        return Pixel(int(c.x + dx), int(c.y + dy));
    }
    static bool Orange(Rgb c) { return c.r > 200 && c.g > 60 && c.g < 180 && c.b < 90; }
    static bool Green(Rgb c) { return c.g > 120 && c.r < 120 && c.b < 160; }
};

TEST_F(RenderScreens, TheCardThenTheStartScreen) {
    LoadGame();
    Frames(2);
    EXPECT_TRUE(Green(At("7dayClose"))) << "the card's button";
    const Rgb card = At("C", 0, 120);
    EXPECT_LT(card.r, 80);  // the card's dark panel over the shaded menu
    Tap("7dayClose");
    Frames(2);
    EXPECT_TRUE(Orange(At("PlayBTN")));
    const Rgb sky = At("mainScence", -240, 0);  // beside the tower, left of its rings
    EXPECT_GT(sky.r + sky.g + sky.b, 600) << "the pale background";
}

TEST_F(RenderScreens, TheHudShowsTheLevelBarAndTheTower) {
    engine::PlayerPrefs::SetInt("currentSpirit", 10);
    StartPlay();
    Frames(10);
    EXPECT_TRUE(Orange(At("levelFrom", 18, 18)));
    EXPECT_TRUE(Green(At("levelTo", 18, 18)));
    const Rgb tower = At("InfoBox", -100, -50);  // the platform under the ball
    EXPECT_GT(tower.b, tower.r + 60) << "a blue ring piece";
}

TEST_F(RenderScreens, TheFailAndFinishScreens) {
    engine::PlayerPrefs::SetInt("currentSpirit", 10);
    StartPlay();
    FreezeBall();
    engine::GameObject* piece = PieceOf(0, "Untagged");
    piece->SetTag("Fail");
    Touch(*piece);
    AwaitFailScreen();
    Frames(70);
    EXPECT_TRUE(Orange(At("restartBTN")));
    ball().Revive();
    FreezeBall();
    Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
    ASSERT_TRUE(RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); }, 120));
    Frames(2);
    EXPECT_TRUE(Green(At("NextBTN")));
}

}  // namespace
}  // namespace spindrop::test
