// The service layer's reports and prompt over whole runs of the game, played by the bot:
// progress reports per won level at a server on 127.0.0.1, none when analytics consent
// is refused, and the rate-us prompt once per installation through the player itself.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/network_stats_sender.h"
#include "app/bot.h"
#include "app/player.h"
#include "app/player_options.h"
#include "consent/gdpr_consent.h"
#include "engine/core/application.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "support/game_fixture.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

using ::testing::ElementsAreArray;

class BotRun : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Application::Configure({.identifier = "com.spindrop.game"});
        engine::PlayerPrefs::SetInt("currentSpirit", 10);
        server.http().Get("/games/progress", [this](const httplib::Request& req,
                                                    httplib::Response&) {
            std::lock_guard lock(mutex);
            reports.push_back(req.get_param_value("score") + ":" + req.get_param_value("amount"));
        });
    }
    void TearDown() override {
        GameTest::TearDown();
        engine::Application::Configure({});
    }
    void StandInSettings() override {
        if (consentApplies)
            platform::Settings::Set("mediation.consent", "applies");
    }

    // Loads the game with the stats base at the test server; the bot wins `levels`.
    void Play(int levels) {
        LoadGame();
        analytics::NetworkStatsSender::instance()->_serverList[analytics::ServerType::newServer] =
            server.Url("/games/");
        app::Bot bot(levels, botLines);
        ASSERT_TRUE(RunUntil([&] { return bot.result().has_value(); }, 20000)) << botLines.str();
        ASSERT_EQ(*bot.result(), 0) << botLines.str();
    }
    // "score:amount" of every won level, from the bot's lines: the level reached, as saved
    // after the win (the bot prints the saved level of the attempt plus one), and the score.
    std::vector<std::string> ExpectedReports() const {
        std::vector<std::string> expected;
        std::istringstream lines(botLines.str());
        for (std::string line; std::getline(lines, line);) {
            int level = 0, score = 0;
            if (std::sscanf(line.c_str(), "level=%d result=win score=%d", &level, &score) == 2)
                expected.push_back(std::to_string(level) + ":" + std::to_string(score));
        }
        return expected;
    }
    std::vector<std::string> Reports() {
        std::lock_guard lock(mutex);
        return reports;
    }
    bool AwaitReports(size_t count) {
        for (int i = 0; i < 3000 && Reports().size() < count; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Reports().size() >= count;
    }

    bool consentApplies = false;
    TestServer server;
    std::mutex mutex;
    std::vector<std::string> reports;
    std::ostringstream botLines;
};

TEST_F(BotRun, OneReportPerWonLevelInOrder) {
    Play(3);
    const std::vector<std::string> expected = ExpectedReports();
    ASSERT_EQ(expected.size(), 3u) << botLines.str();
    ASSERT_TRUE(AwaitReports(3));
    Frames(30);
    EXPECT_THAT(Reports(), ElementsAreArray(expected)) << botLines.str();
    EXPECT_EQ(Reports().back(), std::to_string(engine::PlayerPrefs::GetInt("currentLevel")) + ":" +
                                    expected.back().substr(expected.back().find(':') + 1));
}

TEST_F(BotRun, RefusedAnalyticsSendsNoReport) {
    engine::PlayerPrefs::SetInt("_isConsentSaved", 1);
    engine::PlayerPrefs::SetInt("_isAnalyticsEnabledLastTime", 0);
    engine::PlayerPrefs::SetInt("_isAdsEnabledLastTime", 1);
    engine::PlayerPrefs::SetInt("Z2Rwcl9maXhfYW5sdA", 1);
    consentApplies = true;
    Play(2);
    // The stored refusal was replayed, so no report waits on an unanswered consent.
    const consent::GDPRConsent* gdpr = consent::GDPRConsent::instance();
    ASSERT_TRUE(gdpr && gdpr->IsConsentAnalyticsSet());
    EXPECT_FALSE(gdpr->IsConsentAnalytics());
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(Reports().empty());
}

class PlayerRun : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("spindrop-rate-us-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "remote.json") << R"({"rate_review_delay": "0"})";
    }
    void TearDown() override {
        EngineTest::TearDown();
        platform::ResetAll();
        engine::PlayerPrefs::UseMemoryStore();
        std::filesystem::remove_all(dir);
    }
    // One launch of the player on the data folder, as from the command line.
    int Run(std::vector<std::string> args, std::string& out) {
        const app::ParseResult parsed = app::ParseOptions(args);
        EXPECT_EQ(parsed.error, "");
        std::ostringstream lines;
        const int code = app::RunPlayer(parsed.options, lines);
        out = lines.str();
        // The next launch starts as a new process would.
        engine::World::Get().Reset();
        platform::ResetAll();
        return code;
    }
    std::vector<std::string> AutoplayArgs() const {
        return {"--headless", "--data-dir",
                dir.string(), "--autoplay",
                "--levels",   "1",
                "--clock",    "2026-01-31T12:00:00Z",
                "--stand-in", "android.interfaces=lo,eth0",
                "--stand-in", "firebase.remote_config=" + (dir / "remote.json").string()};
    }

    std::filesystem::path dir;
};

TEST_F(PlayerRun, RateUsShowsOnceAndIsRememberedByTheNextLaunch) {
    std::string out;
    ASSERT_EQ(Run(AutoplayArgs(), out), 0) << out;
    EXPECT_EQ(log.Count("### [RateUsPopup]: Show Review"), 1);

    ASSERT_EQ(Run({"--data-dir", dir.string(), "--dump-prefs"}, out), 0);
    EXPECT_NE(out.find("rateReview_alreadyRated\tint\t1\n"), std::string::npos) << out;

    log.Clear();
    ASSERT_EQ(Run(AutoplayArgs(), out), 0) << out;
    EXPECT_TRUE(log.Contains("### [RateUsPopup]: Already rated"));
    EXPECT_EQ(log.Count("### [RateUsPopup]: Show Review"), 0);
}

}  // namespace
}  // namespace spindrop::test
