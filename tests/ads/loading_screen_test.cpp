#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/loading_screen_popup.h"
#include "ads/max_ads_interstitial_ad_unit.h"
#include "ads/max_ads_rewarded_ad_unit.h"
#include "ads_fixture.h"
#include "engine/core/time.h"
#include "scene/ad_break_screen.h"

namespace {

using ads::LoadingScreenPopup;
using testing::ElementsAre;

// The scene's ad-break screen (legacy timings: 2.5 s, count from 5; game time stopped
// while up) in front of a loaded or a never-loading unit, on frames of real time.
class LoadingScreenTest : public spindrop::test::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        scene::BuildAdBreakScreen();
        screen = LoadingScreenPopup::instance();
    }
    ads::AdUnit& LoadedUnit() {
        ads::AdNetworksManager& manager = StartManager();
        RunUntilLoaded(manager);
        return *manager.adUnitsCurrent()->interstitialUnits().adUnit();
    }
    void Show(ads::AdUnit& unit) {
        screen->Show(
            unit, [this] { actions.push_back("show"); }, [this] { actions.push_back("fail"); });
    }
    // The distinct numbers the countdown showed over `seconds`.
    std::vector<std::string> CountdownOver(double seconds) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            const std::string text = screen->_textCountdown->text;
            if (!text.empty() && (shown.empty() || shown.back() != text))
                shown.push_back(text);
            RunFrames(1);
        }
        return shown;
    }

    LoadingScreenPopup* screen = nullptr;
    std::shared_ptr<ads::MaxAdsInterstitialAdUnit> idle =
        std::make_shared<ads::MaxAdsInterstitialAdUnit>("", "never-loads");
    std::vector<std::string> actions;
};

TEST_F(LoadingScreenTest, CountdownFromFiveAtTimeScaleZeroThenTheShow) {
    ads::AdUnit& unit = LoadedUnit();
    engine::Time::SetTimeScale(0.5f);
    screen->isAdsBreak = true;
    Show(unit);
    EXPECT_TRUE(screen->State());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_THAT(CountdownOver(2.6), ElementsAre("5", "4", "3", "2", "1", "0"));
    RunFrames(2);
    EXPECT_THAT(actions, ElementsAre("show"));
    EXPECT_TRUE(log.Contains("###Spinner: Show Action!"));
    screen->Hide();
    EXPECT_FALSE(screen->State());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_THAT(actions, ElementsAre("show")) << "taking it down after the show reports nothing";
}

TEST_F(LoadingScreenTest, WithoutCountdownTheWaitStartsOnTheNextFrames) {
    ads::AdUnit& unit = LoadedUnit();
    screen->isAdsBreak = false;
    Show(unit);
    RunFrames(1);
    EXPECT_TRUE(actions.empty());
    RunFrames(2);
    EXPECT_THAT(actions, ElementsAre("show"));
    EXPECT_EQ(screen->_textCountdown->text, "");
}

// A second request during the countdown starts it again and takes the place of the first.
TEST_F(LoadingScreenTest, SecondShowRestartsTheCountdownWithItsOwnActions) {
    ads::AdUnit& unit = LoadedUnit();
    screen->isAdsBreak = true;
    Show(unit);
    CountdownOver(1.2);
    EXPECT_NE(screen->_textCountdown->text, "5");
    screen->Show(
        unit, [this] { actions.push_back("second show"); }, nullptr);
    RunFrames(1);  // the phase starts again from its next frame
    EXPECT_THAT(CountdownOver(2.6), ElementsAre("4", "3", "2", "1", "0"));
    RunFrames(2);
    EXPECT_THAT(actions, ElementsAre("second show"));
}

// A rewarded request during the ad break of another is answered false at once; the first
// keeps the screen and hears back once, after its video.
TEST_F(LoadingScreenTest, SecondRewardedRequestDuringTheAdBreakIsAnsweredFalseAtOnce) {
    ads::AdNetworksManager& manager = StartManager();
    RunUntilLoaded(manager);
    auto& unit = *manager.adUnitsCurrent()->rewardedVideoUnits().adUnit();
    screen->isAdsBreak = true;
    std::vector<std::string> answers;
    unit.Show([&](bool ok) { answers.push_back(std::string("first ") + (ok ? "true" : "false")); },
              false);
    CountdownOver(1);
    log.Clear();
    unit.Show([&](bool ok) { answers.push_back(std::string("second ") + (ok ? "true" : "false")); },
              false);
    EXPECT_THAT(answers, ElementsAre("second false"));
    EXPECT_TRUE(log.Contains("Show skip, cuz the ad break holds another request!"));
    EXPECT_FALSE(log.Contains("Show with spinner...")) << "the screen keeps the first request";

    ASSERT_TRUE(RunUntil([&] { return sdk->showingAd().has_value(); }, 5));
    EXPECT_TRUE(log.Contains("SHOW AFTER spinner"));
    ASSERT_TRUE(RunUntil([&] { return !sdk->showingAd().has_value(); }, 5));
    RunFrames(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].rfind("first ", 0), 0u) << answers[1];
    EXPECT_TRUE(log.Contains("!! InvokeAndClear"));
}

// The unit behind the ad break goes with its settings when the manager takes new ones;
// the countdown goes on with the timings it was given.
TEST_F(LoadingScreenTest, AReinitializeDuringTheAdBreakKeepsItsTimings) {
    // An allocation of its own, so the unit's memory goes with it while weak handles remain.
    std::shared_ptr<ads::MaxAdsInterstitialAdUnit> unit(
        new ads::MaxAdsInterstitialAdUnit("", "1e5e0c1d2e3f4099"));
    unit->_isShowAdsBreakPopup = true;
    unit->_isAdsBreakCustomTimings = true;
    unit->_adsBreakTimings = {{"", 1.5f, false, ""}, {"", 2, false, ""}};
    auto first = std::make_shared<ads::AdsSettings>(
        ads::AdUnitsBanners(), ads::AdUnitsInterstitials(unit), ads::AdUnitsRewardeds());
    ads::AdNetworksManager& manager = StartManager(first);
    ASSERT_TRUE(RunUntil([&] { return unit->IsLoaded(); }));
    screen->isSetLegacy = false;
    manager.ShowInterstitialNoTimers("");
    ASSERT_TRUE(screen->State());

    const std::weak_ptr<ads::AdUnit> gone = unit;
    unit.reset();
    first.reset();
    auto next = DefaultSettings();
    manager.settingsDefault = next;
    manager.Initialize(next, true);
    ASSERT_TRUE(gone.expired());
    EXPECT_THAT(CountdownOver(1.6), ElementsAre("3", "2", "1", "0"));
    Frames(60 * 5);
    EXPECT_FALSE(screen->State());
    EXPECT_FALSE(sdk->showingAd().has_value()) << "the unit that asked is gone";
}

TEST_F(LoadingScreenTest, UnitNotLoadedWithinFourSecondsFailsOnce) {
    screen->isAdsBreak = false;
    Show(*idle);
    Frames(233);  // 3.9 s of real time
    EXPECT_TRUE(actions.empty());
    Frames(18);
    EXPECT_THAT(actions, ElementsAre("fail"));
    EXPECT_TRUE(log.Contains("###Spinner: FAIL Action!"));

    // After a countdown as well: the frame check waits for the whole show.
    actions.clear();
    screen->Hide();
    screen->isAdsBreak = true;
    Show(*idle);
    Frames(60 * 7);
    EXPECT_THAT(actions, ElementsAre("fail"));
    EXPECT_FALSE(screen->State());
}

// Taking the screen down while it still waits reports the failure at once; the cut task
// does nothing afterwards, even once the unit is loaded.
TEST_F(LoadingScreenTest, TakeDownWhileWaitingRunsTheFailActionAndTheTaskStops) {
    ads::AdUnit& unit = LoadedUnit();
    screen->isAdsBreak = true;
    engine::Time::SetTimeScale(1);
    Show(unit);
    CountdownOver(1);
    screen->Hide();
    EXPECT_THAT(actions, ElementsAre("fail"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frames(60 * 3);
    EXPECT_THAT(actions, ElementsAre("fail"));
}

// A panel left up (the ad runs long) is taken down by the frame check, which restores the
// time scale; the show already acted, so nothing else is reported.
TEST_F(LoadingScreenTest, FrameCheckTakesALeftPanelDownAndRestoresTime) {
    ads::AdUnit& unit = LoadedUnit();
    engine::Time::SetTimeScale(0.75f);
    screen->isAdsBreak = false;
    Show(unit);
    RunFrames(3);
    ASSERT_THAT(actions, ElementsAre("show"));
    Frames(60 * 6);
    EXPECT_TRUE(screen->State()) << "up to countdown + 4 + 0.2 s";
    Frames(60);
    EXPECT_FALSE(screen->State());
    EXPECT_EQ(engine::Time::timeScale(), 0.75f);
    EXPECT_THAT(actions, ElementsAre("show"));
}

TEST_F(LoadingScreenTest, RemoteTimingsWithLocalDefaults) {
    LoadingScreenPopup::AdsLoadingScreenRemoteTiming timing;
    timing.RemoteKeyDefault = "break_time";
    EXPECT_EQ(timing.timing(), 2.5f) << "not remote";
    timing._isRemote = true;
    RemoteValues(R"({"break_time": "1.5", "break_count": "2.6", "bad_time": "later"})");
    EXPECT_EQ(timing.timing(), 1.5f);
    timing._keyRemote = "bad_time";
    EXPECT_EQ(timing.timing(), 2.5f);
    EXPECT_TRUE(log.Contains("remote \"bad_time\" is not a number"));

    LoadingScreenPopup::AdsLoadingScreenTimings custom;
    custom._timeToShow = {"break_time", 2.5f, true, ""};
    custom._startingCount = {"break_count", 4, true, ""};
    screen->isSetLegacy = false;
    screen->SetTimings(&custom);
    EXPECT_EQ(screen->timeAdsBreakCounting(), 1.5f);
    EXPECT_EQ(screen->_startingCount(), 3);
    screen->SetTimings(nullptr);
    EXPECT_EQ(screen->timeAdsBreakCounting(), 2.5f);
}

}  // namespace
