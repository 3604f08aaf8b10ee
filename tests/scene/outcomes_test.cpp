// Outcomes of a run: the fail screen and its keys, revive, win and the finish sequence,
// hell-stage progress, reward levels, the hell start's ticket and clamp.
#include <gtest/gtest.h>

#include "data/config.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "game/localized.h"
#include "game/start_game_with_animation.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;
using game::userstat;

constexpr const char* kCounters[] = {"FailCount",     "ReviveCount",    "BoostCount",
                                     "FlashCount",    "ReviveUseCount", "ADReviveUseCount",
                                     "GotPumpinCount"};

// A hell table whose stage 1 has nine platforms (N = 11 with the first and the finish).
const std::string kHellTable =
    "id,manual,type,color,boost,degree1,degree2,degree3,degree4,degree5,degree6,degree7,"
    "degree8,degree9,degree10,name,desc\n"
    "1,1:0:0#1:1:10#1:2:20#1:0:30#1:1:40#1:2:50#1:0:60#1:1:70#1:2:80,0,3,0#0#0,"
    "0,0,0,0,0,0,0,0,0,0,Ember Gate,x\n"
    "2,1:0:0#1:1:10#1:2:20,0,3,0#0#0,0,0,0,0,0,0,0,0,0,0,Ash Spiral,x\n";

class Outcomes : public GameTest {
protected:
    void Play(int level, int spirit = 10) {
        PlayerPrefs::SetInt("currentSpirit", spirit);
        PlayerPrefs::SetInt("currentLevel", level);
        engine::Random::InitState(5);
        StartPlay();
        FreezeBall();
    }
    void Die() {
        engine::GameObject* piece = PieceOf(ball().currentPlayformId, "Untagged");
        piece->SetTag("Fail");
        Touch(*piece);
    }
    // Wins, declines a skin offer if one comes, and waits for the finish screen.
    void WinAndFinish() {
        Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
        Finished();
    }
    void Finished() {
        Frames(2);
        if (meta::UI::IsShown(ui().messagebox))
            Tap("messageNo");
        ASSERT_TRUE(RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); }, 120));
    }
    std::string Text(const engine::Ref<engine::Text>& t) const { return t ? t->text : ""; }
};

TEST_F(Outcomes, AFailureCountsSavesTheBestScoreAndOffersTheRevive) {
    PlayerPrefs::SetInt("bestScore", 3);
    Play(0);
    mc::score = 12;
    Die();
    EXPECT_EQ(mc::stat, userstat::DEAD);
    EXPECT_FALSE(ball().isActive);
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("bestScore"), 12);
    EXPECT_EQ(Text(ball().nowScore), "12");
    EXPECT_EQ(Text(ball().bestScore), "3");
    EXPECT_TRUE(ball().newRecord->gameObject().activeSelf());
    AwaitFailScreen();
    EXPECT_FALSE(ball().restartBTN->activeSelf());
    EXPECT_TRUE(ball().reviveBTN->activeSelf());
    EXPECT_EQ(Text(ui().reviveCountText), "x1");
    Frames(70);  // the restart button comes after a second
    EXPECT_TRUE(ball().restartBTN->activeSelf());
}

TEST_F(Outcomes, ARevivalAtTheFirstPlatformKeepsIndexZeroAndContinuesShielded) {
    Play(0);
    Die();
    ball().Revive();
    EXPECT_EQ(ball().currentPlayformId, 0);
    EXPECT_EQ(mc::stat, userstat::PLAYING);
    EXPECT_TRUE(ball().isActive);
    EXPECT_TRUE(ball().isShielded());
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount"), 1);
    EXPECT_FLOAT_EQ(Base::currentAngle2, 0.0f);
    EXPECT_FALSE(ball().restartMenu->activeSelf());
}

TEST_F(Outcomes, AWinRaisesTheLevelClearsTheCountersAndGivesStamina) {
    Play(0);
    for (const char* key : kCounters)
        PlayerPrefs::SetInt(key, 2);
    WinAndFinish();
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 1);
    for (const char* key : kCounters)
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    EXPECT_EQ(Base::currentSpirit, 12);
    EXPECT_TRUE(mc::go2Next);
    EXPECT_TRUE(ball().finishMenu->activeSelf());
    EXPECT_EQ(Text(ball().finishLevelText), "Level 1 passed");
    EXPECT_EQ(Text(ball().finishSpiritText), "+2");
}

TEST_F(Outcomes, TwoFinishPiecesTouchedInOneStepWinOnce) {
    Play(0);
    const int last = int(base().platforms.size()) - 1;
    Touch(*PieceOf(last, "Finish"));
    Touch(*PieceOf(last, "Finish"));
    Finished();
    Frames(30);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 1);
}

TEST_F(Outcomes, ADeadlyPieceOnADiggingLevelIsAWinThatKeepsTheLevel) {
    Play(2);
    Base::gametype = 2;
    Die();
    EXPECT_EQ(mc::stat, userstat::EVENT);
    Finished();
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 2);
    EXPECT_EQ(Base::currentLevel, 2);
}

TEST_F(Outcomes, HellStageProgressIsStoredAsAPercentAndAWinStoresAHundred) {
    SwapTable(data::Config::Instance().helldata(), kHellTable);
    Base::GameMode = 1;
    Play(0);
    ASSERT_EQ(base().platforms.size(), 11u);
    ball().currentPlayformId = 7;
    Die();
    EXPECT_EQ(Text(ball().nowScore), "70%");
    EXPECT_EQ(Base::getHellData(1), 70);
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount"), 0) << "hell failures are not counted";
    ball().Revive();
    FreezeBall();
    ball().currentPlayformId = 10;
    WinAndFinish();
    EXPECT_EQ(Base::getHellData(1), 100);
    EXPECT_EQ(Text(ball().finishLevelText), "THIS STAGE PASSED");
}

TEST_F(Outcomes, TheTenthWinOwesTheBonusLevelAndWinningItKeepsTheLevelAndDigs) {
    Play(9);
    WinAndFinish();
    EXPECT_EQ(Base::currentLevel, 10);
    EXPECT_EQ(mc::nextRewards, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("pendingRewards"), 1);
    // The next load plays the bonus level: the reward table's row 1, a digging level.
    ball().NextStage();
    Frames(3);
    EXPECT_EQ(Base::gametype, 2);
    EXPECT_EQ(ui().stageText->text, "Bonus level");
    FreezeBall();
    const int depth = Base::currentDepth;
    engine::Vector3 at = ball().transform().position();
    at.y = -6;  // past the first platform: breaking it digs one deeper
    ball().transform().SetPosition(at);
    Frames(1);
    Die();
    Finished();
    EXPECT_EQ(Base::currentLevel, 10);
    EXPECT_EQ(mc::nextRewards, -1);
    EXPECT_EQ(PlayerPrefs::GetInt("pendingRewards"), -1);
    EXPECT_GT(Base::currentDepth, depth);
}

TEST_F(Outcomes, RewardRowsCycleThroughTheTable) {
    const int rows = data::Config::Instance().rewardsdata().length;
    struct Case {
        int levelBeforeWin, row;
    };
    for (const Case& c :
         {Case{9, 1}, Case{19, 2}, Case{10 * rows - 1, rows}, Case{10 * rows + 9, 1}}) {
        Play(c.levelBeforeWin);
        WinAndFinish();
        EXPECT_EQ(mc::nextRewards, c.row) << c.levelBeforeWin;
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

class HellStart : public Outcomes {
protected:
    game::startGameWithAnimation& Starter() {
        return *engine::GameObject::Find("mainstart")->GetComponent<game::startGameWithAnimation>();
    }
};

TEST_F(HellStart, StageFiveOfATwoStageTableClampsToTheLastStage) {
    SwapTable(data::Config::Instance().helldata(), kHellTable);
    PlayerPrefs::SetInt("currentSpirit", 5);
    LoadGame();
    Starter().StartAnimation(5);
    EXPECT_EQ(Base::GameMode, 2);
    EXPECT_EQ(ui().stageText->text, "Ash Spiral");
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat"), 1);
}

TEST_F(HellStart, ATicketIsSpentEvenWhenStaminaThenStopsTheStart) {
    LoadGame();
    Tap("7dayClose");
    Base::currentSpirit = 0;
    Starter().StartAnimation(1);
    EXPECT_EQ(Base::currentTickets, 2);
    EXPECT_TRUE(meta::UI::IsShown(ui().messagebox));
    EXPECT_EQ(ui().messageText->text, game::Localized("NOSPIRIT"));
}

TEST_F(HellStart, WithoutTicketsNothingButTheMessageChanges) {
    PlayerPrefs::SetInt("currentTickets", 0);
    LoadGame();
    Tap("7dayClose");
    Starter().StartAnimation(1);
    EXPECT_EQ(Base::GameMode, 0);
    EXPECT_EQ(ui().messageText->text, game::Localized("NOTICKET"));
}

TEST_F(HellStart, AStartWhileDeadChangesTheModeButPlaysNoClip) {
    Play(0);
    Die();
    Starter().StartAnimation(1);
    EXPECT_EQ(Base::GameMode, 1);
    EXPECT_FALSE(Starter().anim->isPlaying());
}

}  // namespace
}  // namespace spindrop::test
