// The ad layer in the authored scene, through the real loop: a revive bought with a
// rewarded video, the interstitial between levels, their impressions in the data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ads/ad_networks_manager.h"
#include "engine/core/application.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "platform/local_mediation_sdk.h"
#include "platform/overlays/overlays.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using game::mc;
using game::userstat;

class AdsEndToEnd : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::ResetAll();
        ASSERT_EQ(platform::Settings::Set("mediation.ad_duration", "1"), "");
        dataDir = std::filesystem::temp_directory_path() /
                  ("spindrop-ads-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dataDir);
        savedInfo = engine::Application::info();
        engine::ApplicationInfo info = savedInfo;
        info.persistentDataPath = dataDir.string();
        engine::Application::Configure(info);
        engine::Application::SetReachabilityProvider(
            [] { return engine::NetworkReachability::ReachableViaLocalArea; });
        platform::CreateOverlays();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        platform::ResetAll();
        engine::Application::SetReachabilityProvider(nullptr);
        engine::Application::Configure(savedInfo);
        std::filesystem::remove_all(dataDir);
        GameTest::TearDown();
    }

    // Play from `level`, the ball held still, once the ads are loaded.
    void PlayWithAdsLoaded(int level) {
        engine::PlayerPrefs::SetInt("currentSpirit", 10);
        engine::PlayerPrefs::SetInt("currentLevel", level);
        StartPlay();
        FreezeBall();
        ads::AdNetworksManager* manager = ads::AdNetworksManager::instance();
        ASSERT_TRUE(RunUntil(
            [manager] {
                return manager->IsRewardedVideoReady("") && manager->IsInterstitialLoaded("");
            },
            900));
    }
    platform::LocalMediationSdk& Sdk() {
        return static_cast<platform::LocalMediationSdk&>(
            platform::Service<platform::IMediationSdk>::Get());
    }
    // The impressions written to analytics.jsonl, by ad format.
    std::vector<std::string> ImpressionFormats() const {
        std::vector<std::string> formats;
        std::ifstream file(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            if (line.find("\"ad_impression\"") == std::string::npos)
                continue;
            for (const char* format : {"REWARDED", "INTER", "BANNER"}) {
                if (line.find(std::string("\"") + format + "\"") != std::string::npos)
                    formats.push_back(format);
            }
        }
        return formats;
    }

    std::filesystem::path dataDir;
    engine::ApplicationInfo savedInfo;
};

TEST_F(AdsEndToEnd, ARewardedVideoRevivesTheBallOnTheSamePlatform) {
    PlayWithAdsLoaded(0);
    const int platform = ball().currentPlayformId;
    engine::GameObject* piece = PieceOf(platform, "Untagged");
    ASSERT_NE(piece, nullptr);
    piece->SetTag("Fail");
    Touch(*piece);
    ASSERT_EQ(mc::stat, userstat::DEAD);

    int answers = 0;
    ads::AdNetworksManager::Current()->ShowRewardedVideo(
        [this, &answers](bool rewarded) {
            ++answers;
            if (rewarded)
                ball().Revive();
        },
        "", false, "", {});
    Frames(1);
    EXPECT_TRUE(engine::World::Get().suspended()) << "the game waits behind the ad";
    ASSERT_TRUE(RunUntil([&answers] { return answers > 0; }, 300));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(mc::stat, userstat::PLAYING);
    EXPECT_EQ(ball().currentPlayformId, platform);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded__rew"), 1);
    EXPECT_THAT(ImpressionFormats(), ::testing::Contains("REWARDED"));
}

TEST_F(AdsEndToEnd, ContinueAfterAWinShowsAnInterstitialAndTheNextLevelWaitsForItsClose) {
    PlayWithAdsLoaded(0);
    Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
    Frames(2);
    if (meta::UI::IsShown(ui().messagebox))
        Tap("messageNo");
    ASSERT_TRUE(RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); }, 300));

    const game::mc* finished = &ball();
    Tap("NextBTN");
    ASSERT_TRUE(Sdk().showingAd());
    EXPECT_EQ(Sdk().showingAd()->format, platform::AdFormat::Interstitial);
    EXPECT_TRUE(engine::World::Get().suspended());
    const double gameTime = engine::Time::time();
    Frames(30);
    EXPECT_EQ(game::mc::Instance(), finished) << "the next level waits for the ad to close";
    ASSERT_TRUE(RunUntil([] { return !engine::World::Get().suspended(); }, 300));
    EXPECT_EQ(engine::Time::time(), gameTime) << "no game time passed under the ad";
    ASSERT_TRUE(RunUntil([this] { return mc::stat == userstat::PLAYING; }, 300));
    EXPECT_EQ(game::Base::currentLevel, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_interstitial__show"), 1);
    EXPECT_THAT(ImpressionFormats(), ::testing::Contains("INTER"));
}

}  // namespace
}  // namespace spindrop::test
