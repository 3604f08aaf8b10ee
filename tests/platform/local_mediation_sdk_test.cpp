/*
 * Drives a local ad SDK through loading, showing, clicking and closing, and compares the events it
 * raises with exact lists. The fixture's handlers turn events into lines of text in a shared
 * record, written on the SDK's callback thread. Delivered flushes the SDK, takes those lines and
 * empties the record, so a check sees only what came after the previous one. Delays come from
 * settings and pass in engine time, which Seconds and Frames move forward. A full-screen ad must
 * be loaded before it is shown, and showing uses it up.
 */
#include "platform/local_mediation_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform_fixture.h"

namespace {

using platform::AdInfo;
using platform::ConsentDialogState;
using spindrop::test::CallbackRecord;
using ::testing::Each;
using ::testing::ElementsAre;

class MediationTest : public spindrop::test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The waits in the tests are chosen around these values: 0.3 seconds is just past a load
        // of 0.25, and 0.9 is just short of an ad of 1 second.
        Set("mediation.init_delay", "0.5");
        Set("mediation.load_delay", "0.25");
        Set("mediation.ad_duration", "1");
        Set("mediation.banner_refresh", "0");
        sdk = std::make_unique<platform::LocalMediationSdk>();
        Subscribe();
    }
    void TearDown() override {
        // Members are destroyed in reverse order, which would take the record away before the SDK.
        // Resetting the SDK here lets it go while everything its handlers write to still exists.
        sdk.reset();
        PlatformTest::TearDown();
    }

    // Handlers belong to one SDK object, so a test that replaces the SDK has to call this again or
    // it would record nothing.
    void Subscribe() {
        auto& e = sdk->events();
        e.sdkInitialized.add([this](platform::SdkConfiguration c) {
            record.Add(std::string("initialized ") +
                       platform::ConsentDialogStateName(c.consentDialogState));
        });
        SubscribeFullscreen(e.interstitial, "inter");
        SubscribeFullscreen(e.rewarded, "rewarded");
        e.rewarded.rewardReceived.add([this](std::string id, platform::AdReward, AdInfo) {
            record.Add("rewarded reward " + id);
        });
        e.banner.loaded.add([this](std::string id, AdInfo) { record.Add("banner loaded " + id); });
        e.banner.loadFailed.add([this](std::string id, platform::AdError error) {
            record.Add("banner failed " + id + " " + std::to_string(error.code));
        });
        e.banner.clicked.add(
            [this](std::string id, AdInfo) { record.Add("banner clicked " + id); });
        // The placement goes into the line so that a test can see whether SetBannerPlacement
        // reached the paid event.
        e.banner.revenuePaid.add([this](std::string id, AdInfo info) {
            record.Add("banner revenue " + id + " " + info.placement);
        });
    }

    // Interstitial and rewarded ads share this event set, and the tag, copied into each lambda, is
    // what tells their lines apart.
    void SubscribeFullscreen(platform::FullscreenEvents& e, std::string tag) {
        e.loaded.add([this, tag](std::string id, AdInfo) { record.Add(tag + " loaded " + id); });
        e.loadFailed.add([this, tag](std::string id, platform::AdError error) {
            record.Add(tag + " failed " + id + " " + std::to_string(error.code));
        });
        e.displayed.add(
            [this, tag](std::string id, AdInfo) { record.Add(tag + " displayed " + id); });
        e.displayFailed.add([this, tag](std::string id, platform::AdError error, AdInfo) {
            record.Add(tag + " display failed " + id + " " + std::to_string(error.code));
        });
        e.clicked.add([this, tag](std::string id, AdInfo) { record.Add(tag + " clicked " + id); });
        e.hidden.add([this, tag](std::string id, AdInfo) { record.Add(tag + " hidden " + id); });
        e.revenuePaid.add([this, tag](std::string id, AdInfo info) {
            lastRevenue = info;
            record.Add(tag + " revenue " + id);
        });
    }

    std::vector<std::string> Delivered() {
        // Without the flush, an event still on its way would be missing here and turn up in the
        // next check.
        sdk->Flush();
        auto entries = record.entries();
        record.Clear();
        return entries;
    }

    std::unique_ptr<platform::LocalMediationSdk> sdk;
    CallbackRecord record;
    AdInfo lastRevenue;  // written on the SDK thread, read after Flush
};

TEST_F(MediationTest, InitialisesAfterItsDelayWithTheConsentStateOfTheSetting) {
    const std::pair<const char*, const char*> cases[] = {
        {"unknown", "initialized Unknown"},
        {"applies", "initialized Applies"},
        {"does_not_apply", "initialized DoesNotApply"},
    };
    for (const auto& [setting, expected] : cases) {
        SCOPED_TRACE(setting);
        sdk = std::make_unique<platform::LocalMediationSdk>();
        Subscribe();
        // The SDK already exists when this is written, so the consent setting must be read at
        // InitializeSdk or later.
        Set("mediation.consent", setting);
        sdk->InitializeSdk();
        // A repeated call must not announce a second start; the list below allows exactly one
        // line.
        sdk->InitializeSdk();
        // The delay is 0.5 seconds: after 0.4 nothing may have happened, and after 0.4 + 0.2 = 0.6
        // it must be done.
        Seconds(0.4);
        EXPECT_FALSE(sdk->IsInitialized());
        EXPECT_THAT(Delivered(), ElementsAre());
        Seconds(0.2);
        EXPECT_TRUE(sdk->IsInitialized());
        EXPECT_THAT(Delivered(), ElementsAre(expected));
    }
}

TEST_F(MediationTest, EventsArriveOnTheSdkThread) {
    sdk->InitializeSdk();
    sdk->LoadInterstitial("inter-1");
    Seconds(1);
    sdk->Flush();
    const auto threads = record.threads();
    // One event comes from the start and one from the load. The test stops here on a wrong count
    // because the first element is read below.
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_THAT(threads, Each(sdk->callbackThreadId()));
    // Matching the SDK's own id is not enough, as that could be the test's thread too.
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

TEST_F(MediationTest, InterstitialLoadsShowsPaysAndClosesAfterItsDuration) {
    sdk->LoadInterstitial("inter-1");
    Seconds(0.3);
    EXPECT_THAT(Delivered(), ElementsAre("inter loaded inter-1"));
    EXPECT_TRUE(sdk->IsInterstitialReady("inter-1"));

    sdk->ShowInterstitial("inter-1", "level_end", "");
    // This stops the test when no ad is showing, because the next line dereferences the result.
    ASSERT_TRUE(sdk->showingAd());
    EXPECT_EQ(sdk->showingAd()->placement, "level_end");
    sdk->ClickShowingAd();
    // Revenue is reported with the display and not at the end, so these events need no time to
    // pass.
    EXPECT_THAT(Delivered(), ElementsAre("inter displayed inter-1", "inter revenue inter-1",
                                         "inter clicked inter-1"));
    EXPECT_EQ(lastRevenue.adUnitIdentifier, "inter-1");
    EXPECT_EQ(lastRevenue.adFormat, "INTER");
    EXPECT_EQ(lastRevenue.networkName, "LocalNetwork");
    EXPECT_EQ(lastRevenue.placement, "level_end");
    EXPECT_DOUBLE_EQ(lastRevenue.revenue, 0.002);
    EXPECT_EQ(lastRevenue.revenuePrecision, "exact");
    EXPECT_FALSE(lastRevenue.creativeIdentifier.empty());

    // The ad lasts 1 second: it is still up after 0.9 and gone after 1.1.
    Seconds(0.9);
    EXPECT_TRUE(sdk->showingAd());
    Seconds(0.2);
    EXPECT_FALSE(sdk->showingAd());
    EXPECT_THAT(Delivered(), ElementsAre("inter hidden inter-1"));
    EXPECT_FALSE(sdk->IsInterstitialReady("inter-1"));
}

TEST_F(MediationTest, RewardedGrantsTheRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* rewardSetting;
        bool closeEarly;
        std::vector<std::string> expected;
    };
    // The reward needs both the setting and a full watch. Without either one the ad still pays
    // revenue and still reports that it was hidden.
    const Case cases[] = {
        {"true",
         false,
         {"rewarded displayed r", "rewarded revenue r", "rewarded reward r", "rewarded hidden r"}},
        {"true", true, {"rewarded displayed r", "rewarded revenue r", "rewarded hidden r"}},
        {"false", false, {"rewarded displayed r", "rewarded revenue r", "rewarded hidden r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rewardSetting) + (c.closeEarly ? " early" : ""));
        Set("mediation.reward", c.rewardSetting);
        sdk->LoadRewardedAd("r");
        Seconds(0.3);
        ASSERT_THAT(Delivered(), ElementsAre("rewarded loaded r"));
        sdk->ShowRewardedAd("r", "revive", "");
        Seconds(0.5);
        if (c.closeEarly)
            sdk->CloseShowingAd();
        // In the early case this runs past the ad's natural end, at 0.5 + 0.6 = 1.1 seconds, to
        // show that no late reward or second hidden event follows.
        Seconds(0.6);
        EXPECT_EQ(Delivered(), c.expected);
        EXPECT_FALSE(sdk->showingAd());
    }
}

TEST_F(MediationTest, FillRateAndFailureCodesDriveTheLoads) {
    // A fill rate of one half is not left to chance: loads fail and succeed in turn, starting with
    // a failure, so four loads give two ads.
    Set("mediation.fill", "0.5");
    Set("mediation.load_error", "-1009");
    for (int i = 0; i < 4; ++i) {
        sdk->LoadRewardedAd("r");
        Seconds(0.3);
        if (sdk->IsRewardedAdReady("r")) {
            // Showing and closing uses up the ad, so the next load starts without one that is
            // ready.
            sdk->ShowRewardedAd("r", "", "");
            sdk->CloseShowingAd();
        }
    }
    std::vector<std::string> loads;
    for (const std::string& entry : Delivered()) {
        // Display, revenue and hidden lines are left out, as only the results of the loads matter
        // here.
        if (entry.find("loaded") != std::string::npos ||
            entry.find("failed") != std::string::npos) {
            loads.push_back(entry);
        }
    }
    EXPECT_THAT(loads, ElementsAre("rewarded failed r -1009", "rewarded loaded r",
                                   "rewarded failed r -1009", "rewarded loaded r"));
}

TEST_F(MediationTest, ShowsThatCannotRunFailWithACode) {
    sdk->ShowInterstitial("never-loaded", "", "");
    EXPECT_THAT(Delivered(), ElementsAre("inter display failed never-loaded -24"));

    Set("mediation.display_error", "-4205");
    sdk->LoadInterstitial("i");
    Seconds(0.3);
    sdk->ShowInterstitial("i", "", "");
    EXPECT_FALSE(sdk->showingAd());
    EXPECT_THAT(Delivered(), ElementsAre("inter loaded i", "inter display failed i -4205"));
    // A failed display uses up the loaded ad as well, so it has to be loaded again before another
    // attempt.
    EXPECT_FALSE(sdk->IsInterstitialReady("i"));

    Set("mediation.display_error", "0");
    sdk->LoadInterstitial("i");
    sdk->LoadRewardedAd("r");
    Seconds(0.3);
    sdk->ShowInterstitial("i", "", "");
    // The interstitial is still on screen, and only one full-screen ad may show at a time, even
    // when the second is of the other kind and ready.
    sdk->ShowRewardedAd("r", "", "");
    EXPECT_THAT(Delivered(), ElementsAre("inter loaded i", "rewarded loaded r", "inter displayed i",
                                         "inter revenue i", "rewarded display failed r -23"));
}

TEST_F(MediationTest, BannersLoadRefreshPayAndStopWhenDestroyed) {
    Set("mediation.banner_refresh", "2");
    sdk->CreateBanner("b", platform::BannerPosition::BottomCenter);
    sdk->SetBannerWidth("b", 320);
    sdk->SetBannerPlacement("b", "menu");
    Seconds(0.3);
    EXPECT_THAT(Delivered(), ElementsAre("banner loaded b"));
    ASSERT_EQ(sdk->banners().size(), 1u);
    EXPECT_EQ(sdk->banners()[0].width, 320);
    // Loading does not show a banner, which is why no revenue line has appeared yet.
    EXPECT_FALSE(sdk->banners()[0].shown);

    sdk->ShowBanner("b");
    sdk->ClickBanner("b");
    EXPECT_THAT(Delivered(), ElementsAre("banner revenue b menu", "banner clicked b"));
    Seconds(2);
    EXPECT_THAT(Delivered(), ElementsAre("banner loaded b", "banner revenue b menu"));
    sdk->HideBanner("b");
    // A hidden banner keeps refreshing but earns nothing, so only the load is reported.
    Seconds(2);
    EXPECT_THAT(Delivered(), ElementsAre("banner loaded b"));
    sdk->DestroyBanner("b");
    // Four seconds cover two refresh intervals, enough to show that the timer ended with the
    // banner.
    Seconds(4);
    EXPECT_THAT(Delivered(), ElementsAre());
    EXPECT_TRUE(sdk->banners().empty());
}

TEST_F(MediationTest, SubscribersMayComeAndGoWhileEventsAreDelivered) {
    Set("mediation.load_delay", "0");
    std::atomic<int> seen{0};
    for (int i = 0; i < 50; ++i) {
        const auto token =
            sdk->events().interstitial.loaded.add([&](std::string, AdInfo) { ++seen; });
        sdk->LoadInterstitial("i" + std::to_string(i));
        Frames(1);
        sdk->events().interstitial.loaded.remove(token);
    }
    // The extra handler refers to the local counter, so pending events must be finished before it
    // is read and before it goes away.
    sdk->Flush();
    // A handler may be removed before its event is delivered, so fewer than 50 calls are allowed.
    // The fixture's own handler stays subscribed throughout and must see all 50.
    EXPECT_LE(seen.load(), 50);
    EXPECT_EQ(int(Delivered().size()), 50);
}

}  // namespace
