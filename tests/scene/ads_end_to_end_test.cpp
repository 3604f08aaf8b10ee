// The ad layer in the authored scene, through the real loop from a fresh profile: the
// start-up chain, a revive bought with a rewarded video, the ad break and interstitial
// between levels, the cap keys and the impressions in the data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ads/ad_networks_manager.h"
#include "ads/loading_screen_popup.h"
#include "analytics/firebase_remote_config_controller.h"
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
        dataDir = std::filesystem::temp_directory_path() /
                  ("spindrop-ads-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dataDir);
        // Interstitials at once, first or not; the placement every show passes.
        std::ofstream(dataDir / "remote.json")
            << R"({"inter_delay": "0", "first_inter_delay": "0", "max_placement": "e2e_spot"})";
        savedInfo = engine::Application::info();
        engine::ApplicationInfo info = savedInfo;
        info.persistentDataPath = dataDir.string();
        engine::Application::Configure(info);
        engine::Application::SetReachabilityProvider(
            [] { return engine::NetworkReachability::ReachableViaLocalArea; });
    }
    void StandInSettings() override {
        platform::Settings::Set("mediation.ad_duration", "1");
        platform::Settings::Set("firebase.remote_config", (dataDir / "remote.json").string());
        platform::Settings::Set("android.packages", packages);
        platform::CreateOverlays();  // the ad on screen, which holds the game behind it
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

    // The impression lines of analytics.jsonl.
    std::vector<std::string> ImpressionLines() const {
        std::vector<std::string> lines;
        std::ifstream file(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            if (line.find("\"ad_impression\"") != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path dataDir;
    engine::ApplicationInfo savedInfo;
    std::string packages;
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
    EXPECT_TRUE(RunUntil([] { return engine::World::Get().suspended(); }, 60))
        << "the game waits behind the ad";
    ASSERT_TRUE(RunUntil([&answers] { return answers > 0; }, 300));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(mc::stat, userstat::PLAYING);
    EXPECT_EQ(ball().currentPlayformId, platform);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded__rew"), 1);
    EXPECT_THAT(ImpressionFormats(), ::testing::Contains("REWARDED"));
}

// After a win, Continue (NextStage) counts the ad break down at time scale 0, shows the
// interstitial and then plays the next level.
TEST_F(AdsEndToEnd, AfterAWinTheAdBreakThenTheInterstitialThenTheNextLevel) {
    PlayWithAdsLoaded(0);
    ASSERT_TRUE(WinToFinishScreen());
    ASSERT_TRUE(analytics::FirebaseRemoteConfigController::instance()->isUpdated());

    Tap("NextBTN");  // NextStage
    Frames(1);       // the ad break's first countdown step
    ads::LoadingScreenPopup* screen = ads::LoadingScreenPopup::instance();
    ASSERT_TRUE(screen && screen->State()) << "the ad break";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_THAT(screen->_textCountdown->text, ::testing::MatchesRegex("[1-5]")) << "counting down";
    ASSERT_TRUE(RunUntil([this] { return Sdk().showingAd().has_value(); }, 300));
    EXPECT_EQ(Sdk().showingAd()->format, platform::AdFormat::Interstitial);
    EXPECT_EQ(Sdk().showingAd()->placement, "e2e_spot");
    EXPECT_TRUE(RunUntil([] { return engine::World::Get().suspended(); }, 5));
    ASSERT_TRUE(RunUntil([this] { return mc::stat == userstat::PLAYING; }, 600));
    EXPECT_EQ(game::Base::currentLevel, 1);
    // The VPN gate checks again when focus returns after the ad; the close follows its pass.
    EXPECT_TRUE(RunUntil([screen] { return !screen->State(); }, 900)) << "taken down at the close";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_interstitial__show"), 1);

    EXPECT_EQ(engine::PlayerPrefs::GetInt("__cnt_1e11"), 1);
    EXPECT_NE(engine::PlayerPrefs::GetString("__adnmc_keys").find(",cnt_"), std::string::npos);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("__adnmc_time_dt"));
    bool interPlaced = false;
    for (const std::string& line : ImpressionLines()) {
        if (line.find("\"INTER\"") != std::string::npos)
            interPlaced = line.find("\"e2e_spot\"") != std::string::npos;
    }
    EXPECT_TRUE(interPlaced) << "the impression's Placement is the remote max_placement";
}

// Consent (outside the region) and the VPN pass release the chain, which picks the record
// the installed companion apps call for.
TEST_F(AdsEndToEnd, TheChainStartsTheManagerWithTheCompanionAppRecord) {
    packages = "com.palomino.app";
    PlayWithAdsLoaded(0);
    EXPECT_TRUE(log.Contains("###AdInit AdNetworksGDPRInitializer : OnGdprConsent True"));
    EXPECT_TRUE(
        log.Contains("###AdInit AdNetworksManagerVpnInitializer : Test Passed - INIT NEXT"));
    EXPECT_TRUE(log.Contains("###AdnetwInitializer: Init with AdSettingsPalomino"));
    ads::AdsSettings* used = ads::AdNetworksManager::instance()->adUnitsCurrent();
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->bannerUnits().adUnit()->identifier, "b15e0c1d2e3f40b3");
}

}  // namespace
}  // namespace spindrop::test
