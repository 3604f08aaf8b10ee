#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/time.h"

namespace {

using Status = ads::AdUnit::LoadStatus;

class TimingTest : public spindrop::test::AdsTest {
protected:
    ads::MaxAdsInterstitialAdUnit& Inter(ads::AdNetworksManager& manager) {
        return *manager.adUnitsCurrent()->interstitialUnits().adUnit();
    }
};

TEST_F(TimingTest, RefusedLoadRetriesAfterTwoRealSecondsEvenAtTimeScaleZero) {
    bool allowed = false;
    ads::AdNetworksManager& manager = StartManager();
    // The lambda reads allowed by reference, so flipping it later changes the answer without
    // touching the manager.
    manager.AddAdsAllowChecker([&allowed] { return allowed; });
    ASSERT_TRUE(RunUntil([&] { return manager.IsInitialized(); }));
    ASSERT_TRUE(log.Contains("Retry Load after a 2 seconds..."));
    allowed = true;
    engine::Time::SetTimeScale(0.0f);
    Run(1.9);
    EXPECT_EQ(Inter(manager).rawLoadStatus(), Status::none);
    Run(0.5);
    EXPECT_EQ(Inter(manager).rawLoadStatus(), Status::loading);
}

// A failed load and a failed display both come back after 5 s of real time.
TEST_F(TimingTest, FailedLoadAndFailedDisplayRetryAfterFiveRealSeconds) {
    Set("mediation.fill", "0");
    ads::AdNetworksManager& manager = StartManager();
    ASSERT_TRUE(RunUntil([&] { return manager.IsInitialized(); }));
    ASSERT_TRUE(RunUntil([&] { return Inter(manager).rawLoadStatus() == Status::failed; }));
    engine::Time::SetTimeScale(0.0f);
    // 4.8 s falls short of the 5 s wait and the further 0.4 s passes it.
    Run(4.8);
    EXPECT_EQ(Inter(manager).rawLoadStatus(), Status::failed);
    Run(0.4);
    EXPECT_EQ(Inter(manager).rawLoadStatus(), Status::loading);

    Set("mediation.fill", "1");
    Set("mediation.display_error", "-1");
    ASSERT_TRUE(RunUntil([&] { return Inter(manager).rawLoadStatus() == Status::loaded; }));
    manager.ShowInterstitial("");
    ASSERT_TRUE(RunUntil([&] { return Inter(manager).rawLoadStatus() == Status::failed; }));
    EXPECT_TRUE(log.Contains("Show Failed - Retry after 5s..."));
    Run(4.7);
    EXPECT_EQ(Inter(manager).rawLoadStatus(), Status::failed);
    Run(0.4);
    // With fill back at 1 the retry can already have loaded, so the test only asks that the unit
    // left failed.
    EXPECT_NE(Inter(manager).rawLoadStatus(), Status::failed);
}

TEST_F(TimingTest, InitializedATenthOfARealSecondAfterTheSdkStep) {
    ads::AdNetworksManager& manager = CreateManager();
    // The SDK comes up first here, so Initialize finds it ready at once and only the tenth of a
    // second is left to measure.
    manager.InitializeMaxSdk();
    ASSERT_TRUE(RunUntil([&] { return sdk->IsInitialized(); }));
    manager.Initialize(true);
    EXPECT_TRUE(log.Contains("MaxSdk initialized!"));
    engine::Time::SetTimeScale(0.0f);
    // Five frames must stay below 0.1 s and seven must reach it, which holds for frames of about
    // 15 to 19 ms.
    RunFrames(5);
    EXPECT_FALSE(manager.IsInitialized());
    RunFrames(2);
    EXPECT_TRUE(manager.IsInitialized());
}

TEST_F(TimingTest, SdkRequestsWaitASecondRightAfterInitializationThenAHundredth) {
    ads::AdNetworksManager& manager = CreateManager();
    int runs = 0;
    manager.helper().ActionDelayedMaxDepends([&runs] { ++runs; });
    Run(0.95);
    EXPECT_EQ(runs, 0);
    Run(0.1);
    EXPECT_EQ(runs, 1);

    // The first second after creation is over, so the same call now waits a hundredth, less than
    // one frame.
    manager.helper().ActionDelayedMaxDepends([&runs] { ++runs; });
    RunFrames(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimingTest, OfflineLoadFailureWaitsForTheNetworkInGameTime) {
    Set("mediation.fill", "0");
    online = false;
    ads::AdNetworksManager& manager = StartManager();
    ASSERT_TRUE(RunUntil([&] { return manager.IsInitialized(); }));
    ASSERT_TRUE(RunUntil([&] { return Inter(manager).rawLoadStatus() == Status::failed; }));
    EXPECT_TRUE(log.Contains("NO INTERNET - waiting"));
    online = true;
    // Real time alone must not bring the retry: 10 s pass with the network back and the unit stays
    // failed.
    engine::Time::SetTimeScale(0.0f);
    Run(10);
    EXPECT_EQ(Inter(manager).rawLoadStatus(), Status::failed);
    engine::Time::SetTimeScale(1.0f);
    Run(5.1);
    EXPECT_EQ(Inter(manager).rawLoadStatus(), Status::loading);
}

TEST_F(TimingTest, InitializeRetriesEveryThreeTenthsOfGameTimeUntilTheSdkIsUp) {
    ads::AdNetworksManager& manager = CreateManager();
    // Called before the SDK is started, so the first attempt fails and has to be repeated.
    manager.Initialize(true);
    manager.InitializeMaxSdk();
    engine::Time::SetTimeScale(0.0f);
    // Ten times the 0.3 s wait in real time, yet no attempt, since game time stands still.
    Run(3);
    EXPECT_FALSE(log.Contains("### [ADS]: INIT   "));
    EXPECT_FALSE(manager.isInitAllowed);
    engine::Time::SetTimeScale(1.0f);
    Run(0.35);
    EXPECT_TRUE(manager.isInitAllowed);
    EXPECT_EQ(log.Count("### [ADS]: INIT   "), 1);
}

TEST_F(TimingTest, ForcedShowWaitsNinetyGameSecondsThenAnswersFalseOnce) {
    Set("mediation.fill", "0");
    ads::AdNetworksManager& manager = StartManager();
    ASSERT_TRUE(RunUntil([&] { return manager.IsInitialized(); }));
    ads::MaxAdsRewardedAdUnit& rewarded = *manager.adUnitsCurrent()->rewardedVideoUnits().adUnit();
    std::vector<bool> answers;
    rewarded.Show([&answers](bool ok) { answers.push_back(ok); }, true);
    EXPECT_TRUE(rewarded.isWaitForShowing());
    // A second request while the first waits is answered at once; the first keeps its own.
    std::vector<bool> second;
    rewarded.Show([&second](bool ok) { second.push_back(ok); }, true);
    EXPECT_THAT(second, ::testing::ElementsAre(false));
    Run(89);
    EXPECT_TRUE(answers.empty());
    Run(1.5);
    EXPECT_TRUE(log.Contains("Wait FAIL ("));
    EXPECT_THAT(answers, ::testing::ElementsAre(false));
    // The timeout answers the waiting request only; the refused one is not called again.
    EXPECT_EQ(second.size(), 1u);
    EXPECT_FALSE(rewarded.isWaitForShowing());
}

}  // namespace
