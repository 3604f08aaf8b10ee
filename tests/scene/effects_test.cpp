// Presentation and the ways onward: the pumpkin strip, the camera's follow and shake, the
// flying icons, the restart, the level after a win, and the cohort switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/player_prefs.h"
#include "engine/render/camera.h"
#include "game/main_camera.h"
#include "game/new_add_nan_gua_reward.h"
#include "game/pic_move_by_cruve.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;

// Each test starts in play on a profile saved with 10 stamina. Most tests drive one effect
// directly through the ball or the camera, step frames, and read the state left behind. Tests that
// compare positions freeze the ball first, so that its bounce does not move what they measure.
class Effects : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Saved after the base set-up and before play starts; the restart test counts on it, as
        // one stamina spent from 10 leaves 9.
        PlayerPrefs::SetInt("currentSpirit", 10);
        StartPlay();
    }
    game::MainCamera& camera() {
        return *engine::GameObject::Find("Main Camera")->GetComponent<game::MainCamera>();
    }
};

TEST_F(Effects, AFourthPumpkinRewardRemovesTheOldestIconFirst) {
    game::NewAddNanGuaReward& strip = *ball().m_newAddNanGuaReward;
    for (const char* name : {"boost", "flash", "frank"})
        strip.Add(name);
    // Taken while three icons fill the strip, because the fourth Add drops this one from the list.
    // No frame runs before the checks, so they see what Add itself does.
    engine::GameObject* oldest = strip._List.front().get();
    strip.Add("vampire");
    ASSERT_EQ(strip._List.size(), 3u);
    EXPECT_FALSE(oldest->activeSelf());
    EXPECT_EQ(strip._List.back()->GetComponent<engine::Image>()->overrideSprite.get(),
              strip.m_SpriteList[6].get());
    EXPECT_EQ(game::NewAddNanGuaReward::SpriteIndex("lihua"), 5);
}

TEST_F(Effects, BreaksShakeTheCameraOnlyWithVibrationOn) {
    // Off comes before on for a reason: the last pass leaves a shake running, and the frames after
    // the loop check that it ends.
    for (int vibrate : {0, 1}) {
        Base::vibrateOn = vibrate;
        // Cleared on each pass, so the flag read below can only come from this break.
        camera().isshakeCamera = false;
        ball().mcshark(3, 0.26f);
        EXPECT_EQ(camera().isshakeCamera, vibrate == 1);
    }
    Frames(30);
    EXPECT_FALSE(camera().isshakeCamera);
    EXPECT_EQ(camera().selfCamera->rect.x, 0);
}

// The shake moves the camera, never the viewport, so no black edge shows; once it ends the
// camera is back on its path.
TEST_F(Effects, AShakeMovesTheCameraInsideAWholeViewport) {
    FreezeBall();
    Base::vibrateOn = 1;
    // The resting place, measured with the ball frozen. The largest distance from it over twelve
    // frames shows that the camera moved, since a single frame's offset could be close to zero.
    const engine::Vector3 before = camera().transform().position();
    ball().mcshark(3, 0.26f);
    float moved = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        const engine::Rect& rect = camera().selfCamera->rect;
        EXPECT_EQ(rect.x, 0);
        EXPECT_EQ(rect.y, 0);
        EXPECT_EQ(rect.width, 1);
        EXPECT_EQ(rect.height, 1);
        moved = std::max(moved, glm::length(camera().transform().position() - before));
    }
    EXPECT_GT(moved, 0.01f);
    Frames(30);
    EXPECT_FALSE(camera().isshakeCamera);
    EXPECT_NEAR(glm::length(camera().transform().position() - before), 0, 1e-4f);
}

TEST_F(Effects, TheCameraFollowsTheBallDownButNeverUp) {
    FreezeBall();
    // Below the lowest point the camera has followed so far, wherever the bounce stopped.
    engine::Vector3 at = ball().transform().position();
    // With the camera at height c, the ball goes to c - Yoffset - 10, so the camera must drop to c
    // - 10. Raising the ball by 8 would put a camera that follows upwards at c - 2; it has to stay
    // at c - 10.
    at.y = camera().transform().position().y - camera().Yoffset - 10;
    ball().transform().SetPosition(at);
    Frames(1);
    const float followed = camera().transform().position().y;
    EXPECT_NEAR(followed, at.y + camera().Yoffset, 0.01f);
    at.y += 8;  // a bounce
    ball().transform().SetPosition(at);
    Frames(1);
    EXPECT_NEAR(camera().transform().position().y, followed, 0.01f);
}

// The whole bounce stays on screen under the level bar and the score, and the platform
// below shows above the banner.
TEST_F(Effects, TheBallStaysInViewThroughItsBounce) {
    const engine::Camera& view = *camera().GetComponent<engine::Camera>();
    // The ball is not frozen here. The peak over 240 frames needs both bounds: the upper one keeps
    // it below the bars, and the lower one fails for a ball that hardly leaves the platform.
    float highest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        highest = std::max(highest, view.WorldToViewportPoint(ball().transform().position()).y);
    }
    EXPECT_LT(highest, 0.8f);
    EXPECT_GT(highest, 0.6f) << "it bounces";
    EXPECT_GT(view.WorldToViewportPoint(base().platforms[1]->transform().position()).y, 0.1f);
}

TEST_F(Effects, OnlyKnownRewardsFlyAndATicketOnlyWhileTheHellBoxIsOpen) {
    auto flying = [] { return int(engine::FindObjectsOfType<game::PicMoveByCruve>().size()); };
    // Play hides the menu, so it is switched on by hand.
    ui().mainScence->SetActive(true);  // the counters the icons fly to
    ball().picMove("ticket");
    ball().picMove("coin");
    EXPECT_EQ(flying(), 0);
    ball().picMove("spirit");
    ball().picMove("revivemoney");
    EXPECT_EQ(flying(), 2);
    Frames(90);
    EXPECT_EQ(flying(), 0) << "gone once they arrive";
}

TEST_F(Effects, ARestartSpendsStaminaCountsTheSessionAndReloadsToTheMenu) {
    mc::score = 40;
    ball().Restart();
    // The stamina, session count and score are read before any frame runs, so Restart must settle
    // them itself; the return to the menu is checked only after the reload has had its frames.
    EXPECT_EQ(Base::currentSpirit, 9);
    EXPECT_EQ(PlayerPrefs::GetInt("sessionsCount"), 1);
    EXPECT_EQ(mc::score, 0);
    Frames(20);
    EXPECT_EQ(mc::stat, game::userstat::WAITTING);
    EXPECT_TRUE(meta::UI::IsShown(ui().mainScence));
    EXPECT_TRUE(log.Contains("OOOOOOOOOOOT Game"));
}

TEST_F(Effects, AfterAWinTheNextLoadPlaysAtOnceAndClearsTheFlag) {
    FreezeBall();
    Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
    // The touch sets the flag at once, well before the finish screen appears. It has to last until
    // the next load, which uses it to skip the menu and then clears it.
    ASSERT_TRUE(mc::go2Next);
    ASSERT_TRUE(RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); }, 120));
    Tap("NextBTN");
    Frames(2);
    EXPECT_FALSE(mc::go2Next);
    EXPECT_EQ(mc::stat, game::userstat::PLAYING);
    EXPECT_FALSE(meta::UI::IsShown(ui().mainScence));
    EXPECT_EQ(Base::currentLevel, 1);
}

TEST_F(Effects, ACohortSwitchLeavesOnlyTheCohortKeyBeforeTheReload) {
    ball().StartShort();
    // No frame runs after StartShort, so nothing the reload may save is counted. A size of one
    // together with the key's value shows that the rest of the profile was wiped.
    ASSERT_EQ(PlayerPrefs::store().values().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("QuorinSetting_Cohort"), "ShorterLevels");
}

}  // namespace
}  // namespace spindrop::test
