// The meta-game end to end, every tap on the --press path and a scripted ad controller:
// a token revive in the first level, a hell stage from level 20 and back to its box, and
// a gift paid with crowns.
#include <gtest/gtest.h>

#include "engine/core/player_prefs.h"
#include "game/localized.h"
#include "press_flow.h"
#include "support/scripted_ads.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;
using game::userstat;
using meta::UI;

using MetaFlow = PressFlow;

// Plays whole paths through the meta-game by pressing buttons by name, then compares the static
// game state, the stored preferences and the texts on screen. Values a test needs from the start
// are stored before LoadGame(), the scripted ads are registered after it, and the day panel is
// closed before any other button is pressed.
TEST_F(MetaFlow, AFreshPlayerRevivesWithATokenAndWins) {
    LoadGame();
    ScriptedAds::Register();
    Press("7dayClose");
    Press("PlayBTN");
    WaitForPlay();
    Die();
    EXPECT_EQ(ui().reviveCountText->text, "x1");
    PlayerPrefs::SetInt("PlayerFirst80PerDie", 1);  // past the guide, to the button itself
    Press("reviveBTN");
    ASSERT_EQ(mc::stat, userstat::PLAYING);
    // The offer read x1, so one token was taken and two are left of three.
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveUseCount"), 1);
    // The time of death is stored as text and must parse back into a date.
    EXPECT_TRUE(UI::toDataTime(PlayerPrefs::GetString("LastDieTime")).has_value());
    FreezeBall();
    ASSERT_TRUE(PressToFinishScreen());
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount", 0), 0) << "cleared with the level";
    // Each press that finds no object logs this line, so a count of zero shows that every tap had
    // a target.
    EXPECT_EQ(log.Count("--press: no active UI object"), 0);
}

TEST_F(MetaFlow, AHellStageDeathAndRestartReopenTheBoxWithOneTicketLess) {
    // Levels are stored from 0, so 19 is level 20.
    PlayerPrefs::SetInt("currentLevel", 19);
    LoadGame();
    ScriptedAds::Register();
    Press("7dayClose");
    Press("HellStageBTN");
    ASSERT_TRUE(UI::IsShown(ui().hellModeBox));
    EXPECT_EQ(ui().hellTickets->text, "x3");
    Press("stage1");
    EXPECT_EQ(Base::GameMode, 1);
    WaitForPlay();
    Die();
    EXPECT_FALSE(ball().reviveBTN->activeSelf()) << "no revive in a stage";
    ASSERT_TRUE(RunUntil([this] { return ball().restartBTN->activeSelf(); }, 120));
    Press("restartBTN");
    // The scene is loaded again on the way back, so the instance is tested before ui() is used.
    ASSERT_TRUE(RunUntil([this] { return UI::Instance() && UI::IsShown(ui().hellModeBox); }, 240));
    EXPECT_EQ(ui().hellTickets->text, "x2");
    EXPECT_EQ(Base::GameMode, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat"), 0);
    // The stored text starts with the first stage's entry; the comma shows that the value is
    // exactly 0, not a longer number.
    EXPECT_EQ(PlayerPrefs::GetString("strHellData").substr(0, 2), "0,") << "stage 0 unused";
}

TEST_F(MetaFlow, AGiftPaidWithCrowns) {
    PlayerPrefs::SetInt("currentCrown", 6);
    LoadGame();
    ScriptedAds::Register();
    Press("7dayClose");
    // Read after the load and the day panel, so a bonus given there does not count towards the 30
    // checked below.
    const int spirit = PlayerPrefs::GetInt("currentSpirit");
    Press("ShopBTN");
    Press("gift2");  // 30 stamina for 5 crowns
    EXPECT_EQ(PlayerPrefs::GetInt("currentCrown"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit"), spirit + 30);
    EXPECT_EQ(ui().messageText->text,
              game::Localized("GIFT_RECEIVED", game::Localized("ITEM_SPIRIT", "30")));
    Press("messageClose");
    // The first purchase left 6 - 5 = 1 crown, so this one must be refused without taking
    // anything.
    Press("gift2");
    EXPECT_EQ(PlayerPrefs::GetInt("currentCrown"), 1) << "one crown cannot pay";
    EXPECT_EQ(ui().messageText->text, game::Localized("NOT_ENOUGH_CROWN"));
    Press("messageClose");
    Press("ShopClose");
    EXPECT_TRUE(UI::IsShown(ui().mainScence));
}

}  // namespace
}  // namespace spindrop::test
