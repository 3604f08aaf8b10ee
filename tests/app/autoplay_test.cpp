// The bot plays whole levels through the real loop: the memory store, the manual clock,
// taps through the event system and drags through the engine's input.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/bot.h"
#include "app/bot_skill.h"
#include "data/profile_encoding.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "game/base.h"
#include "platform/settings.h"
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

// A ball that wedges against the side of a piece rests there without bouncing; the bot
// turns the tower again, as a player who sees it sit still does, and the run goes on.
TEST_F(Autoplay, ABallRestingOnAPlatformMakesTheBotTurnTheTowerAgain) {
    PlayerPrefs::SetInt("currentSpirit", 100);
    engine::Random::InitState(11);
    app::Bot bot(1, out_);
    LoadGame();
    ASSERT_TRUE(RunUntil(
        [&] {
            return game::mc::stat == game::userstat::PLAYING && ball().isActive &&
                   ball().currentPlayformId >= 2;
        },
        3000));
    engine::Rigidbody& body = *ball().GetComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);  // held where it is, as the wedge holds it
    Frames(20);                 // the turn under way settles
    const float settled = base().currentAngle;
    Frames(30);
    EXPECT_TRUE(
        log.Contains("Bot: the ball rests on a platform, so the bot turns the tower again"));
    EXPECT_GT(std::fabs(base().currentAngle - settled), 3.0f);
    body.SetIsKinematic(false);
    for (int frame = 0; frame < 6000 && !bot.result(); ++frame)
        Frames(1);
    EXPECT_EQ(bot.result(), 0) << out_.str();
}

// A player model leaves a falling ball to land before it turns the tower (a turn under it
// sweeps the pieces beside the gap into its way), and turns once the ball is high again.
TEST_F(Autoplay, AModelLetsAFallingBallLandBeforeItTurns) {
    PlayerPrefs::SetInt("currentSpirit", 100);
    engine::Random::InitState(11);
    app::Bot bot(1, out_, {app::FindSkillModel("expert"), 3, 3});
    LoadGame();
    engine::Rigidbody& body = *ball().GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(RunUntil(
        [&] {
            const int id = ball().currentPlayformId;
            if (game::mc::stat != game::userstat::PLAYING || !ball().isActive || id < 1)
                return false;
            const float over = ball().transform().position().y -
                               base().platforms[size_t(id)]->transform().position().y;
            return body.velocity().y < 0 && over > 3 && over < 7;
        },
        3000));
    body.SetIsKinematic(true);
    base().currentAngle += 120;  // the gap turned away under the falling ball
    base().currentAngleSpeed = 0;
    const float turned = base().currentAngle;
    Frames(20);
    EXPECT_NEAR(base().currentAngle, turned, 0.5f);
    ball().transform().Translate({0, 10, 0}, engine::Space::World);  // high over it again
    Frames(30);
    EXPECT_GT(std::fabs(base().currentAngle - turned), 20.0f);
}

class StalledAutoplay : public Autoplay {
protected:
    void StandInSettings() override { platform::Settings::Set("mediation.init_delay", "3600"); }
};

// An SDK that never initialises holds the gate shut: the bot says so every 10 s.
TEST_F(StalledAutoplay, TheBotNamesWhatItWaitsForEvery10Seconds) {
    app::Bot bot(1, out_);
    LoadGame();  // gives up on the gate after 10 s
    Frames(660);
    EXPECT_FALSE(bot.result());
    EXPECT_EQ(log.Count("Bot: waiting for the start-up gate to let input through"), 2);
    EXPECT_TRUE(log.Contains("Bot: waiting for the start-up gate to let input through (20 s"));
}

// The shipped tables with `text` in every column of row 1 (the first level's), in a copy of the
// assets folder that is the assets root while it lives.
class DamagedTables {
public:
    explicit DamagedTables(const std::string& text)
        : previous_(engine::Resources::assetsRoot()),
          root_(std::filesystem::temp_directory_path() /
                ("spindrop-damaged-" + std::to_string(::getpid()))) {
        namespace fs = std::filesystem;
        fs::remove_all(root_);
        fs::copy(previous_, root_, fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(root_ / "Resources")) {
            if (entry.path().extension() == ".csv")
                Damage(entry.path(), text);
        }
        engine::Resources::SetAssetsRoot(root_.string());
    }
    ~DamagedTables() {
        engine::Resources::SetAssetsRoot(previous_);
        std::filesystem::remove_all(root_);
    }

private:
    static void Damage(const std::filesystem::path& file, const std::string& text) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        ASSERT_GT(lines.size(), 1u) << file;
        const size_t columns = std::count(lines[0].begin(), lines[0].end(), ',') + 1;
        std::string damaged = lines[1].substr(0, lines[1].find(','));
        for (size_t col = 1; col < columns; ++col)
            damaged += "," + text;
        lines[1] = damaged;
        std::ofstream out(file, std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
    }

    std::string previous_;
    std::filesystem::path root_;
};

// A damaged install still plays: every cell that is not a number reads 0, logged once.
TEST_F(Autoplay, WithABadCellInEveryColumnOfEveryTableTheBotStillWins) {
    const DamagedTables damaged("x");
    PlayerPrefs::SetInt("currentSpirit", 1000);
    ASSERT_EQ(Play(1), 0) << out_.str();
    EXPECT_TRUE(
        log.Contains("[CSV] assets/Resources/GradeSet.csv: \"x\" at row 1, column 2 "
                     "(\"type\") is not a number: read as 0"));
    EXPECT_TRUE(log.Contains("variable.csv: \"x\" at row 1, column 1"));
    EXPECT_FALSE(log.Contains("Exception in"));
    EXPECT_EQ(log.Count("GradeSet.csv: \"x\" at row 1, column 2 "), 1);
}

}  // namespace
}  // namespace spindrop::test
