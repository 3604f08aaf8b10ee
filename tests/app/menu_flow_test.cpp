// A fresh profile through the menus and two attempts, every tap on the --press path.
#include <gtest/gtest.h>

#include "app/ui_presses.h"
#include "data/config.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "game/localized.h"
#include "meta/play_button_wait.h"
#include "press_flow.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;
using game::userstat;
using meta::UI;

class MenuFlow : public PressFlow {
protected:
    bool Active(const char* name) const { return engine::GameObject::Find(name) != nullptr; }
    static int Var(int entry) { return data::Config::Instance().vardata().getInt(entry, "NULL"); }
};

// A tap while the start-up gate runs lands on its overlay: the Play button says it waits
// and takes no tap, then goes live and a later tap plays.
TEST_F(MenuFlow, PlayWaitsVisiblyForTheStartUpGate) {
    LoadGameBehindTheGate();
    engine::Button& play = *engine::GameObject::Find("PlayBTN")->GetComponent<engine::Button>();
    const engine::Text& label =
        *play.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    Frames(18);
    ASSERT_FALSE(meta::PlayButtonWait::GateOpen());
    EXPECT_FALSE(play.IsInteractable());
    EXPECT_EQ(label.text, game::Localized("PLAY_WAIT"));
    app::UiPresses early({{"PlayBTN", 20}});
    Frames(4);
    EXPECT_TRUE(log.Contains("--press: tap on 'PlayBTN'"));
    EXPECT_NE(mc::stat, userstat::PLAYING);

    ASSERT_TRUE(RunUntil([] { return meta::PlayButtonWait::GateOpen(); }, 600));
    Frames(1);
    EXPECT_TRUE(play.IsInteractable());
    EXPECT_EQ(label.text, game::Localized("TAP_TO_PLAY"));
    Press("7dayClose");
    Press("PlayBTN");
    WaitForPlay();
}

TEST_F(MenuFlow, FirstDayPanelDeathRestartWinAndNextLevel) {
    LoadGame();
    const int bonusSpirit = Base::currentSpirit;
    EXPECT_TRUE(Active("7day"));
    Press("7dayClose");
    EXPECT_FALSE(Active("7day"));
    Press("PlayBTN");
    WaitForPlay();

    Die();  // on a deadly piece of the first platform
    Frames(50);
    EXPECT_FALSE(Active("restartBTN"));
    Frames(20);
    EXPECT_TRUE(Active("restartBTN"));
    Press("restartBTN");
    ASSERT_TRUE(RunUntil([this] { return Active("PlayBTN"); }, 120));
    Frames(2);
    EXPECT_FALSE(Active("7day"));  // the day's panel came once
    const int afterRestart = Base::currentSpirit;
    EXPECT_EQ(afterRestart, bonusSpirit - Var(data::Config::EnterUseSpirit));

    Press("PlayBTN");
    WaitForPlay();
    ASSERT_TRUE(PressToFinishScreen());
    Press("NextBTN");
    ASSERT_TRUE(RunUntil([] { return mc::stat == userstat::PLAYING; }, 600));
    EXPECT_FALSE(Active("PlayBTN"));  // the next level starts without the menu

    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("sessionsCount", -1), 1);
    EXPECT_EQ(Base::currentSpirit, afterRestart + Var(data::Config::FinishGiveSpirit));
    EXPECT_EQ(log.Count("--press: no active UI object"), 0);
}

TEST_F(MenuFlow, APressOnAMissingNameIsLoggedWithItsFrame) {
    LoadGame();
    const int frame = int(engine::Time::frameCount()) + 1;
    app::UiPresses presses({{"NoSuchButton", frame}});
    Frames(2);
    EXPECT_TRUE(log.Contains("--press: no active UI object named 'NoSuchButton' in frame " +
                             std::to_string(frame)));
}

}  // namespace
}  // namespace spindrop::test
