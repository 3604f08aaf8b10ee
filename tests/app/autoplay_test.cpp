// The bot plays whole levels through the real loop: the memory store, the manual clock,
// taps through the event system and drags through the engine's input.
#include <gtest/gtest.h>

#include <sstream>

#include "app/bot.h"
#include "data/profile_encoding.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/base.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;

struct Attempt {
    std::string label;  // "level=3" or "reward=1"
    bool won = false;
    int score = 0;
    int seconds = 0;
};

class Autoplay : public GameTest {
protected:
    // Plays until the bot is done; returns its exit code (-1: not done in time).
    int Play(int levels) {
        out_.str("");
        engine::Random::InitState(11);
        app::Bot bot(levels, out_);
        LoadGame();
        for (int frame = 0; frame < 40000 && !bot.result(); ++frame)
            Frames(1);
        return bot.result().value_or(-1);
    }
    // The process ends; the store stays.
    void Quit() { engine::World::Get().Reset(); }
    std::vector<Attempt> Attempts() const {
        std::vector<Attempt> attempts;
        std::istringstream lines(out_.str());
        std::string label, result, score;
        while (lines >> label >> result >> score) {
            std::string time;
            lines >> time;
            attempts.push_back({label, result == "result=win", std::stoi(score.substr(6)),
                                std::stoi(time.substr(5))});
        }
        return attempts;
    }
    std::ostringstream out_;
};

TEST_F(Autoplay, TheBotWinsTheFirstTenLevelsAndTheKeysAddUp) {
    PlayerPrefs::SetInt("currentSpirit", 100);
    ASSERT_EQ(Play(10), 0) << out_.str();
    int level = 1, deaths = 0, bestAtDeath = 0;
    for (const Attempt& a : Attempts()) {
        EXPECT_EQ(a.label, "level=" + std::to_string(level)) << out_.str();
        // Every level takes its seconds, also one won with a skin question on the screen.
        EXPECT_GE(a.seconds, 1) << a.label;
        if (a.won) {
            ++level;
        } else {
            ++deaths;
            bestAtDeath = std::max(bestAtDeath, a.score);
        }
    }
    EXPECT_EQ(level, 11);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 10);
    for (const char* key : {"FailCount", "ReviveCount", "BoostCount", "FlashCount",
                            "ReviveUseCount", "ADReviveUseCount", "GotPumpinCount"})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("sessionsCount"), deaths);
    EXPECT_EQ(PlayerPrefs::GetInt("bestScore"), bestAtDeath);
    EXPECT_EQ(PlayerPrefs::GetInt("pendingRewards"), 1) << "the bonus is owed";
    // No tap of the bot landed on the VPN overlay while it faded out (that checks again).
    EXPECT_EQ(log.Count("###VpnCheck: SET isTestPassed TO True"), 1);
}

TEST_F(Autoplay, AfterTheTenthWinComesTheBonusLevelThenLevelEleven) {
    PlayerPrefs::SetInt("currentSpirit", 100);
    ASSERT_EQ(Play(11), 0) << out_.str();
    std::vector<std::string> labels;
    for (const Attempt& a : Attempts()) {
        if (a.won)
            labels.push_back(a.label);
    }
    ASSERT_GE(labels.size(), 12u) << out_.str();
    EXPECT_EQ(labels[9], "level=10");
    EXPECT_EQ(labels[10], "reward=1");
    EXPECT_EQ(labels[11], "level=11");
    EXPECT_GT(game::Base::currentDepth, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("pendingRewards"), -1);
}

TEST_F(Autoplay, QuittingAfterTheTenthWinKeepsTheBonusForTheNextLaunch) {
    PlayerPrefs::SetInt("currentSpirit", 100);
    ASSERT_EQ(Play(10), 0);
    Quit();
    ASSERT_EQ(Play(1), 0) << out_.str();
    const std::vector<Attempt> attempts = Attempts();
    ASSERT_FALSE(attempts.empty());
    EXPECT_EQ(attempts.front().label, "reward=1");
}

TEST_F(Autoplay, WithoutStaminaTheBotStopsOnTheMessage) {
    PlayerPrefs::SetString("lastrewards",
                           data::ProfileEncoding::LaunchStamp(engine::DateTime::Now()));
    EXPECT_EQ(Play(1), 1);
    EXPECT_TRUE(log.Contains("NOSPIRIT"));
}

}  // namespace
}  // namespace spindrop::test
