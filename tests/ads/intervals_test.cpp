#include <gtest/gtest.h>

#include "ads/ads_intervals.h"
#include "ads/intervals_settings.h"
#include "ads_fixture.h"
#include "engine/core/player_prefs.h"
#include "scene/ads_records.h"

namespace {

using engine::Clock;

class IntervalsTest : public spindrop::test::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        start = Clock::UtcNow();
        manager = &CreateManager();  // its logging switch covers the interval lines
    }
    static ads::IntervalsSettings Rule(float between, float first) {
        ads::IntervalsSettings settings;
        settings.intervals.delayBetweenAds = between;
        settings.intervals.delayFirst = first;
        return settings;
    }
    // Moves the wall clock to `second` seconds after the start of the test.
    void At(double second) { Clock::Advance(second - (Clock::UtcNow() - start).TotalSeconds()); }

    engine::DateTime start;
    ads::AdNetworksManager* manager = nullptr;
};

// 30 s before the first interstitial, 60 s between them; every full-screen close counts.
TEST_F(IntervalsTest, FirstDelayThenDelayAfterEachFullscreenClose) {
    ads::IntervalsSettings settings = Rule(60, 30);
    ads::AdsIntervals::CheckInit();
    struct Step {
        double at;
        bool allowed;
    };
    At(20);
    EXPECT_FALSE(settings.isAdsAllowed());
    EXPECT_TRUE(log.Contains("delay0 30"));
    At(35);
    ASSERT_TRUE(settings.isAdsAllowed());
    settings.SetAdsShowed();  // handed to the SDK
    At(50);
    ads::AdsIntervals::OnAdsWatch();  // the interstitial closes
    for (const Step step : {Step{109, false}, Step{110, true}}) {
        At(step.at);
        EXPECT_EQ(settings.isAdsAllowed(), step.allowed) << step.at;
    }
    ads::AdsIntervals::OnAdsWatch();  // a rewarded video closes at 110
    for (const Step step : {Step{169, false}, Step{170, true}}) {
        At(step.at);
        EXPECT_EQ(settings.isAdsAllowed(), step.allowed) << step.at;
    }
    EXPECT_TRUE(ads::IntervalsSettings::isShowedOnce());
}

TEST_F(IntervalsTest, NegativeFirstDelayWaitsTheDelayBetweenAdsAndZeroAllowsAtOnce) {
    ads::IntervalsSettings minusOne = Rule(60, -1);
    ads::AdsIntervals::CheckInit();
    At(59);
    EXPECT_FALSE(minusOne.isAdsAllowed());
    EXPECT_TRUE(log.Contains("delay1+ 60"));
    At(60);
    EXPECT_TRUE(minusOne.isAdsAllowed());

    ads::IntervalsSettings zero = Rule(60, 0);
    EXPECT_EQ(zero.DelayCurrent(), 0);
    EXPECT_TRUE(log.Contains("delay0 0"));
    zero.SetAdsShowed();
    ads::AdsIntervals::OnAdsWatch();
    At(61);
    EXPECT_FALSE(zero.isAdsAllowed()) << "later ones wait the delay between ads";
    At(120);
    EXPECT_TRUE(zero.isAdsAllowed());
}

// A close heard before anything asked about the intervals still counts.
TEST_F(IntervalsTest, CloseBeforeTheFirstCheckIsKept) {
    Frames(400, 0.25f);
    ads::AdsIntervals::OnAdsWatch();
    Frames(40, 0.25f);
    EXPECT_NEAR(ads::AdsIntervals::secondsAfterLastAds(), 10, 1e-6);
    EXPECT_NEAR(ads::AdsIntervals::secondsAfterInit(), 110, 1e-6);
}

TEST_F(IntervalsTest, FirstLaunchDateIsTheStartOfTheFirstRunAndBadTextIsTheMinimum) {
    Run(2);  // the engine clock no longer reads 0
    const engine::DateTime first = ads::AdsIntervals::firstLauncDate();
    EXPECT_NEAR((first - start).TotalSeconds(), 0, 0.01) << "the run's start, not the minimum";
    EXPECT_EQ(engine::PlayerPrefs::GetString("FIRST_LAUNCH_DATE").substr(0, 10), "2026-01-31");
    At(3600);
    EXPECT_NEAR(ads::AdsIntervals::secondsAfterFirstLaunch(), 3600, 1);

    engine::PlayerPrefs::SetString("FIRST_LAUNCH_DATE", "31/13/2026 noon");
    EXPECT_EQ(ads::AdsIntervals::firstLauncDate().Ticks(), 0);
    EXPECT_TRUE(log.Contains("unreadable FIRST_LAUNCH_DATE"));
}

// Remote values are used only once fetched; custom keys win over the default ones, and
// a text that is not a number keeps the local value.
TEST_F(IntervalsTest, RemoteDelaysAfterTheFetchWithCustomKeys) {
    ads::IntervalsSettings settings = Rule(60, 30);
    settings.intervals.isRemote = true;
    settings.intervals.remoteKeyCustom = "my_inter_delay";
    settings.intervals.isRemoteFirst = true;
    ads::IntervalsSettings bad = Rule(60, 30);
    bad.intervals.isRemote = true;
    bad.intervals.remoteKeyCustom = "bad_delay";
    const char* json =
        R"({"first_inter_delay": "5", "inter_delay": "99", "my_inter_delay": "10", "bad_delay": "soon"})";
    RemoteValues(json, false);
    EXPECT_EQ(settings.DelayCurrent(), 30) << "not fetched yet";
    RemoteValues(json);
    EXPECT_EQ(settings.DelayCurrent(), 5);
    settings.SetAdsShowed();
    EXPECT_EQ(settings.DelayCurrent(), 10);
    EXPECT_EQ(bad.DelayCurrent(), 60);
    EXPECT_TRUE(
        log.Contains("remote \"bad_delay\" is not a number (\"soon\"), using the local 60"));
}

// The scene's own rule leaves a new player three minutes, then two between interstitials;
// the remote keys still decide once fetched.
TEST_F(IntervalsTest, TheScenesRuleWaitsThreeMinutesThenTwoUnlessRemoteSaysOtherwise) {
    const auto records = scene::MakeAdsSettings({"banner", "inter", "rewarded"});
    ads::IntervalsSettings& rule = records->interstitialUnits().adUnit()->intervals;
    RemoteValues(R"({"first_inter_delay": "5", "inter_delay": "40"})", false);
    EXPECT_EQ(rule.DelayCurrent(), 180);
    rule.SetAdsShowed();
    EXPECT_EQ(rule.DelayCurrent(), 120);
    RemoteValues(R"({"first_inter_delay": "5", "inter_delay": "40"})");
    EXPECT_EQ(rule.DelayCurrent(), 40);
}

// The unit marks the first interstitial as shown, but not when the show skipped the
// interval check.
TEST_F(IntervalsTest, ShowWithoutTimersDoesNotMarkTheFirstInterstitial) {
    auto settings = DefaultSettings();
    settings->interstitialUnits().adUnit()->intervals = Rule(60, 0);
    manager->InitializeMaxSdk();
    manager->Initialize(settings, true);
    RunUntilLoaded(*manager);
    manager->ShowInterstitialNoTimers("");
    ASSERT_TRUE(RunUntil([&] { return sdk->showingAd().has_value(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return !sdk->showingAd().has_value(); }, 5));
    Run(0.5);
    EXPECT_FALSE(ads::IntervalsSettings::isShowedOnce());

    RunUntilLoaded(*manager);
    manager->ShowInterstitial("");
    ASSERT_TRUE(RunUntil([&] { return sdk->showingAd().has_value(); }, 5));
    EXPECT_TRUE(ads::IntervalsSettings::isShowedOnce());
}

}  // namespace
