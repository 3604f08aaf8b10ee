// Outcomes of a run: the fail screen and its keys, revive, win and the finish sequence,
// hell-stage progress, reward levels, the hell start's ticket and clamp.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "data/config.h"
#include "engine/core/date_time.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "game/localized.h"
#include "game/start_game_with_animation.h"
#include "support/game_fixture.h"
#include "support/scripted_ads.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;
using game::userstat;

// Plays a level up to a chosen moment, ends it by touching a piece tagged Fail or Finish, and
// checks what is then shown, saved and owed. A run's state sits in PlayerPrefs, in static fields
// of Base and mc, and in the scene's objects, so saved values are written before the load that
// reads them. Time passes through Clock::Advance or through frames, not by real waiting. Tests
// that loop over cases reset the world and swap in an empty store after each one, so no case
// inherits another's progress.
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
    // Stamina and level go into the store before StartPlay so the load finds them, and the random
    // seed is fixed before the tower is built so that a level's random choices repeat from run to
    // run.
    void Play(int level, int spirit = 10) {
        PlayerPrefs::SetInt("currentSpirit", spirit);
        PlayerPrefs::SetInt("currentLevel", level);
        engine::Random::InitState(5);
        StartPlay();
        FreezeBall();
    }
    // Retags an ordinary piece of the ball's current platform as deadly and touches it, so a death
    // does not depend on the tower having a deadly piece there. A test picks where the ball dies
    // by setting currentPlayformId first.
    void Die() {
        engine::GameObject* piece = PieceOf(ball().currentPlayformId, "Untagged");
        piece->SetTag("Fail");
        Touch(*piece);
    }
    // Wins, declines a skin offer if one comes, and waits for the finish screen.
    void WinAndFinish() {
        // The finish is the last platform, so a tower of 11 has it at index 10.
        Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
        Finished();
    }
    // The skin offer does not come on each win, so it is declined only if shown. The ASSERT below
    // ends this helper alone: after a time-out the calling test still runs on.
    void Finished() {
        Frames(2);
        if (meta::UI::IsShown(ui().messagebox))
            Tap("messageNo");
        ASSERT_TRUE(RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); }, 120));
    }
    // An unset reference reads as an empty string, so a missing label fails a comparison instead
    // of being dereferenced.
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
    EXPECT_EQ(Text(ball().bestScore), "12") << "the new best, beside the record";
    EXPECT_TRUE(ball().newRecord->gameObject().activeSelf());
    AwaitFailScreen();
    EXPECT_FALSE(ball().restartBTN->activeSelf());
    EXPECT_TRUE(ball().reviveBTN->activeSelf());
    EXPECT_EQ(Text(ui().reviveCountText), "x1");
    // 70 frames of 1/60 s are about 1.17 s, just past the second after which the button appears.
    Frames(70);  // the restart button comes after a second
    EXPECT_TRUE(ball().restartBTN->activeSelf());
}

// Zero is the lowest platform index, so a revive that moved the ball back by one would leave the
// range here.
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
    // The counters start at 2 because a key that was never written also reads as 0, which would
    // make the check after the win pass without any clearing.
    for (const char* key : kCounters)
        PlayerPrefs::SetInt(key, 2);
    WinAndFinish();
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 1);
    for (const char* key : kCounters)
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    // The 10 that Play stores plus the 2 announced on the finish screen.
    EXPECT_EQ(Base::currentSpirit, 12);
    EXPECT_TRUE(mc::go2Next);
    EXPECT_TRUE(ball().finishMenu->activeSelf());
    EXPECT_EQ(Text(ball().finishLevelText), "Level 1 passed");
    EXPECT_EQ(Text(ball().finishSpiritText), "+2");
}

// Saved levels past the ceiling play the ceiling, and wins there keep it; the score runs in
// 64 bits and the best score is saved at the int limit.
TEST_F(Outcomes, LevelsAtTheCeilingStayThereAndTheBestScoreSaturates) {
    // The second value is the largest int, where adding one for the next level would overflow. The
    // ceiling itself goes first: it must log no warning, and the loop does not clear the log
    // between the two.
    for (const int saved : {Base::kMaxLevel, std::numeric_limits<int>::max()}) {
        Play(saved);
        EXPECT_EQ(Base::currentLevel, Base::kMaxLevel) << saved;
        EXPECT_EQ(log.Contains("is above 1000000; level 1000000 is played"),
                  saved > Base::kMaxLevel);
        // The label shows the level plus one, hence 1000001 while level 1000000 is played. The
        // finish text instead names the level held after the win, which stays at 1000000.
        EXPECT_EQ(Text(ball().levelFrom), "1000001");
        for (int win = 0; win < 3; ++win) {
            WinAndFinish();
            EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), Base::kMaxLevel) << saved;
            EXPECT_EQ(Text(ball().finishLevelText), "Level 1000000 passed");
            // 1000000 is a multiple of ten, so the rule that owes a bonus on reaching such a level
            // would apply again after each win here. The value -1 stands for no bonus owed.
            EXPECT_EQ(mc::nextRewards, -1) << "no bonus level owed at the ceiling";
            ball().NextStage();
            Frames(30);
            FreezeBall();
        }
        // Five billion is beyond the int limit of 2147483647: the label must show it in full while
        // the saved best stops at the limit.
        mc::score = 5'000'000'000;
        Die();
        EXPECT_EQ(PlayerPrefs::GetInt("bestScore"), std::numeric_limits<int>::max());
        EXPECT_EQ(Text(ball().nowScore), "5000000000");
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

// The restart's interstitial needs more than 3 seconds of this run's play: each span before a
// death once, the time on the fail screen not at all.
TEST_F(Outcomes, TheRestartGateCountsPlayUpToTheDeathOnce) {
    struct Case {
        const char* what;
        std::vector<double> spans;  // play before each death; a revive between two
        double onFailScreen;
        int interstitials;
    };
    // The sums sit on both sides of the limit: 2 + 1 = 3 s is not more than 3 and shows no ad, 2 +
    // 2 = 4 s does. In the first case 30 s on the fail screen must leave the count at 2.
    const Case cases[] = {
        {"2 s, a long look at the fail screen", {2.0}, 30.0, 0},
        {"4 s of play", {4.0}, 0.0, 1},
        {"2 s, a revive, 1 s more", {2.0, 1.0}, 5.0, 0},
        {"2 s, a revive, 2 s more", {2.0, 2.0}, 0.0, 1},
    };
    for (const Case& c : cases) {
        Play(30);
        ScriptedAds& ads = ScriptedAds::Register();
        mc::startTime = engine::DateTime::Now();  // the load's wait for the start-up gate
        // A revive comes before each span but the first, so n spans make n deaths with n - 1
        // revives between them.
        for (size_t k = 0; k < c.spans.size(); ++k) {
            if (k > 0) {
                ball().Revive();
                FreezeBall();
                ball().skinEffectList[6]->SetActive(false);  // the revive shield, as if spent
            }
            engine::Clock::Advance(c.spans[k]);
            Die();
        }
        engine::Clock::Advance(c.onFailScreen);
        ball().Restart();
        EXPECT_EQ(ads.interstitials, c.interstitials) << c.what;
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

TEST_F(Outcomes, TheWinTimeSumsThePlayBeforeAndAfterARevive) {
    Play(30);
    mc::startTime = engine::DateTime::Now();  // the load's wait for the start-up gate
    engine::Clock::Advance(83.9);
    Die();
    engine::Clock::Advance(12.0);  // on the fail screen: not play
    ball().Revive();
    FreezeBall();
    engine::Clock::Advance(20.6);
    WinAndFinish();
    // The expected 103 is 83 + 20, each span cut to whole seconds. A single sum of 104.5 s would
    // give 104, and counting the fail screen would add 12 more.
    EXPECT_EQ(Text(ball().finishTimeText), game::Localized("USETIME", "103"));
}

TEST_F(Outcomes, AHellStagesContinueAsksForOneInterstitial) {
    SwapTable(data::Config::Instance().helldata(), kHellTable);
    // The mode is set before Play because the load builds the tower from it: 1 selects stage 1 of
    // the swapped table.
    Base::GameMode = 1;
    Play(30);
    ScriptedAds& ads = ScriptedAds::Register();
    engine::Clock::Advance(10.0);
    // Index 10 is the finish of the 11 platforms, so the ball stands where a real win would have
    // it.
    ball().currentPlayformId = 10;
    WinAndFinish();
    engine::Clock::Advance(5.0);  // a while on the finish screen
    ball().NextStage();
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_EQ(Base::GameMode, 0);
}

// No frame runs between the touches, so the second arrives before the finish sequence has moved
// on. If both counted, the level would end at 2; the 30 extra frames give a late second win time
// to show.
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
    // Set after Play, since the load sets the type itself. Type 2 is the digging level, where the
    // touch that would otherwise kill leads to EVENT instead of DEAD.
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
    // The percentage is the platform index over the last index: 7 of 10 gives 70, and the finish
    // at 10 gives 100.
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

// The fail screen of a stage shows the stage's own best, whatever the normal best score.
TEST_F(Outcomes, AHellFailShowsTheStagesBestPercentage) {
    struct Case {
        int savedStageBest, reachedPlatform;
        const char* shownBest;
    };
    // The shown best is the larger of the saved and the reached percentage: 90 against 70 stays
    // 90, 50 against 70 becomes 70. The last case covers a stage with no progress at all. The
    // normal best of 4840 must neither appear nor change.
    const Case cases[] = {{90, 7, "90%"}, {50, 7, "70%"}, {0, 0, "0%"}};
    for (const Case& c : cases) {
        SwapTable(data::Config::Instance().helldata(), kHellTable);
        PlayerPrefs::SetInt("bestScore", 4840);
        Base::GameMode = 1;
        Play(0);
        Base::setHellData(1, c.savedStageBest);
        ball().currentPlayformId = c.reachedPlatform;
        Die();
        EXPECT_EQ(Text(ball().bestScore), c.shownBest) << c.savedStageBest;
        EXPECT_EQ(PlayerPrefs::GetInt("bestScore"), 4840);
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

TEST_F(Outcomes, WinningAHellStageKeepsTheOwedBonusLevel) {
    SwapTable(data::Config::Instance().helldata(), kHellTable);
    // Stored before the load, as if a bonus had been earned earlier. The hell win must neither use
    // it up nor replace it, so the next normal load plays row 2.
    PlayerPrefs::SetInt("pendingRewards", 2);
    Base::GameMode = 1;
    Play(20);
    ball().currentPlayformId = 10;
    WinAndFinish();
    EXPECT_EQ(PlayerPrefs::GetInt("pendingRewards"), 2);
    ball().NextStage();
    // The restart reloads the scene after a fifth of a second, in normal mode.
    Frames(30);
    EXPECT_EQ(Base::GameMode, 0);
    EXPECT_EQ(mc::nextRewards, 2);
    EXPECT_EQ(base().currentdata, &data::Config::Instance().rewardsdata());
    EXPECT_EQ(ui().stageText->text, "Bonus level");
}

TEST_F(Outcomes, TheTenthWinOwesTheBonusLevelAndWinningItKeepsTheLevelAndDigs) {
    // The win raises level 9 to 10, and reaching a multiple of ten owes a bonus: 10 / 10 picks row
    // 1.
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
    // The bonus win leaves the level at 10. The debt must be cleared both in memory and in the
    // store, or the same bonus would be played again.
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
    // The row is the new level divided by ten, wrapped to the table's length: 10 gives 1, 20 gives
    // 2, ten times the length gives the last row, and ten levels more start again at 1. The second
    // case needs a table of at least two rows.
    for (const Case& c :
         {Case{9, 1}, Case{19, 2}, Case{10 * rows - 1, rows}, Case{10 * rows + 9, 1}}) {
        Play(c.levelBeforeWin);
        WinAndFinish();
        EXPECT_EQ(mc::nextRewards, c.row) << c.levelBeforeWin;
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

// Starts hell stages by calling the menu's starter directly, with the tickets and stamina each
// test sets up.
class HellStart : public Outcomes {
protected:
    game::startGameWithAnimation& Starter() {
        return *engine::GameObject::Find("mainstart")->GetComponent<game::startGameWithAnimation>();
    }
};

// The request for stage 5 is cut to 2, the table's last, and both the mode and the stage name
// follow the cut number. One of the three starting tickets is spent.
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
    // Stamina is emptied only after the load. The ticket comes off before stamina is checked, so
    // it drops from 3 to 2 although the start ends in a message.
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
    // The ticket check comes before the mode is changed, so a refused start leaves the normal mode
    // in place.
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
