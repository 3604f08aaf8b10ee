#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/player_prefs.h"

namespace {

using ads::AdUnit;
using Status = ads::AdUnit::LoadStatus;
using ::testing::ElementsAre;

// A unit with no SDK behind it, whose state a test sets directly.
class FakeUnit final : public AdUnit {
public:
    using AdUnit::AdUnit;
    // Goes through the unit's own setter, so side effects follow: forcing showing on a new unit
    // brings counterShow to 1.
    void Force(Status status) { SetLoadStatus(status); }
    void Restamp() { _timeShowWait += 1; }  // as a later request or a hide would
    int handedToSdk = 0;
    int notShown = 0;

protected:
    // Only counts, so a change to showing after Show() is the work of the base class.
    void _ShowAds() override { ++handedToSdk; }
    void _AdsNotShowedHandler() override { ++notShown; }
};

class UnitStateTest : public spindrop::test::AdsTest {
protected:
    // The base SetUp comes first, since the manager is started on what it prepares. The settings
    // are kept because Banner(), Inter() and Rewarded() find their units there.
    void SetUp() override {
        AdsTest::SetUp();
        settings = DefaultSettings();
        manager = &StartManager(settings);
        RunUntilLoaded(*manager);
    }
    ads::MaxAdsBannerUnit& Banner() { return *settings->bannerUnits().adUnit(); }
    ads::MaxAdsInterstitialAdUnit& Inter() { return *settings->interstitialUnits().adUnit(); }
    ads::MaxAdsRewardedAdUnit& Rewarded() { return *settings->rewardedVideoUnits().adUnit(); }
    std::shared_ptr<FakeUnit> Fake() {
        auto unit = std::make_shared<FakeUnit>("fake", "fake-id");
        unit->Initialize(true, manager);
        return unit;
    }

    std::shared_ptr<ads::AdsSettings> settings;
    ads::AdNetworksManager* manager = nullptr;
};

TEST_F(UnitStateTest, TransitionsActOnlyFromTheirStates) {
    enum class Event { Loaded, LoadFailed, ShowFailed, Load, Show };
    // A row with to equal to from says that the event is ignored in that state.
    struct Case {
        Status from;
        Event event;
        Status to;
    };
    // Late or repeated SDK events must not disturb a unit: Loaded and LoadFailed count only while
    // loading, ShowFailed only while showing. For example, a Loaded that arrives during a show
    // leaves the unit showing.
    const Case cases[] = {
        {Status::loading, Event::Loaded, Status::loaded},
        {Status::none, Event::Loaded, Status::none},
        {Status::failed, Event::Loaded, Status::failed},
        {Status::showing, Event::Loaded, Status::showing},
        {Status::loading, Event::LoadFailed, Status::failed},
        {Status::loaded, Event::LoadFailed, Status::loaded},
        {Status::showing, Event::LoadFailed, Status::showing},
        {Status::showing, Event::ShowFailed, Status::failed},
        {Status::loaded, Event::ShowFailed, Status::loaded},
        {Status::none, Event::Load, Status::loading},
        {Status::failed, Event::Load, Status::loading},
        {Status::loaded, Event::Load, Status::loaded},
        {Status::loaded, Event::Show, Status::showing},
    };
    for (const Case& c : cases) {
        // A new unit for each row, so that no count or wait carries over.
        auto unit = Fake();
        unit->Force(c.from);
        switch (c.event) {
            case Event::Loaded:
                unit->OnLoaded();
                break;
            case Event::LoadFailed:
                unit->OnLoadingFailed();
                break;
            case Event::ShowFailed:
                unit->OnShowFailed();
                break;
            case Event::Load:
                unit->Load();
                break;
            case Event::Show:
                unit->Show();
                break;
        }
        EXPECT_EQ(unit->rawLoadStatus(), c.to)
            << "from " << ads::LoadStatusName(c.from) << " event " << int(c.event);
    }
}

TEST_F(UnitStateTest, SettingTheCurrentStateChangesNothing) {
    auto unit = Fake();
    unit->Force(Status::showing);
    int raised = 0;
    unit->onStatusChanged.add([&raised](Status) { ++raised; });
    log.Clear();
    unit->Force(Status::showing);
    EXPECT_EQ(raised, 0);
    // The 1 comes from the first Force; a repeated show must not make it 2.
    EXPECT_EQ(unit->counterShow, 1);
    EXPECT_FALSE(log.Contains("Status changed"));
}

TEST_F(UnitStateTest, NotReadyDebugReportsLoadingAndNeverShows) {
    // Blocking leaves the raw state alone and changes only what the unit reports: loaded
    // underneath, loading to those who ask.
    manager->SetBlockLoading(true);
    ads::MaxAdsInterstitialAdUnit& inter = Inter();
    EXPECT_EQ(inter.rawLoadStatus(), Status::loaded);
    EXPECT_EQ(inter.loadStatus(), Status::loading);
    EXPECT_FALSE(inter.IsLoaded());
    EXPECT_FALSE(manager->IsInterstitialLoaded(""));
    log.Clear();
    inter.Load();
    EXPECT_TRUE(log.Contains("Already loading"));
    manager->ShowInterstitial("");
    Run(1);
    EXPECT_EQ(inter.counterShow, 0);
    EXPECT_FALSE(sdk->showingAd());
}

TEST_F(UnitStateTest, WaitingShowsSkipADoubleRequestAStaleOneAndAHiddenBanner) {
    auto unit = Fake();
    unit->Force(Status::loading);
    // Asked with true, a show of a unit that is still loading waits for the load instead of
    // failing.
    unit->Show(true);
    EXPECT_TRUE(unit->isWaitForShowing());
    unit->Show(true);
    EXPECT_TRUE(log.Contains("Show skip, cuz unit already waiting for showing!"));
    unit->Force(Status::loaded);
    Run(0.1);
    EXPECT_TRUE(log.Contains("SHOW  "));
    // One, not two: the second request was turned down while the first waited.
    EXPECT_EQ(unit->handedToSdk, 1) << "the first request shows once loaded";

    auto stale = Fake();
    stale->Force(Status::loading);
    stale->Show(true);
    // Changes the stamp under the waiting request, which then finds that it is no longer the
    // latest and gives up.
    stale->Restamp();
    stale->Force(Status::loaded);
    Run(0.1);
    EXPECT_TRUE(log.Contains("Not show! : "));
    EXPECT_EQ(stale->handedToSdk, 0) << "a request that is no longer the latest";
    EXPECT_FALSE(stale->isWaitForShowing());

    auto banner = std::make_shared<ads::MaxAdsBannerUnit>("other", "0000aaaa");
    banner->Initialize(true, manager);
    // The banner must still be loading here, or Show() would have nothing to wait for.
    ASSERT_EQ(banner->rawLoadStatus(), Status::loading);
    banner->Show(true);
    ASSERT_TRUE(banner->isWaitForShowing());
    banner->Hide();
    // The banner may load in this time, yet the hide has already cancelled the show.
    Run(2);
    EXPECT_TRUE(log.Contains("Show dismissed!"));
    EXPECT_NE(banner->rawLoadStatus(), Status::showing);
    banner->Dispose();
}

TEST_F(UnitStateTest, TheAdsSwitchStopsBannersAndInterstitialsButNotRewardedVideos) {
    // Zero turns ads off. The units were loaded before, so the refusals below come from the switch
    // and not from a missing ad.
    engine::PlayerPrefs::SetInt("ALLINONE_ADS_ENABLED", 0);
    manager->ShowBanner("", "", true);
    EXPECT_TRUE(log.Contains("Calling banner but ads are not enabled"));
    Banner().Show(true);
    EXPECT_TRUE(log.Contains("Ads is disabled!"));
    EXPECT_FALSE(manager->IsBannerShowing());

    manager->ShowInterstitial("");
    EXPECT_TRUE(log.Contains("NoAds"));
    // The fixture's interstitial loaded before the switch went off, so a new unit is needed to see
    // a load refused.
    auto another = std::make_shared<ads::MaxAdsInterstitialAdUnit>("another", "0000bbbb");
    another->Initialize(true, manager);
    EXPECT_TRUE(log.Contains("Not load! Ads disabled!"));
    EXPECT_EQ(another->rawLoadStatus(), Status::none);
    another->Dispose();

    std::vector<bool> answers;
    manager->ShowRewardedVideo([&answers](bool ok) { answers.push_back(ok); }, "", false, "",
                               nullptr);
    EXPECT_EQ(Rewarded().rawLoadStatus(), Status::showing);
    Run(2);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(UnitStateTest, UnitsWithoutIdentifierUseTheDefaultAndEventsMatchBySubstring) {
    auto custom = std::make_shared<ads::MaxAdsInterstitialAdUnit>("custom", "");
    custom->Initialize(true, manager);
    EXPECT_TRUE(custom->IsLoaded());  // answered by the default unit
    // The show is passed on too: it is the default unit whose state changes.
    custom->Show(nullptr, false, false);
    EXPECT_EQ(Inter().rawLoadStatus(), Status::showing);
    Run(2);

    // An SDK identifier that merely contains the unit's is taken by it.
    auto probe = std::make_shared<ads::MaxAdsInterstitialAdUnit>("probe", "0000cccc");
    probe->Initialize(true, manager);
    // Loaded acts only on a loading unit, so the event below would prove nothing in another state.
    ASSERT_EQ(probe->rawLoadStatus(), Status::loading);
    sdk->events().interstitial.loaded.Invoke("prefix-0000cccc", {});
    RunFrames(1);
    EXPECT_EQ(probe->rawLoadStatus(), Status::loaded);
    probe->Dispose();
}

// The result of a rewarded show follows the order of the SDK's events.
TEST_F(UnitStateTest, RewardedResultFollowsEventOrder) {
    struct Case {
        std::vector<std::string> events;
        bool expected;
    };
    // Only a reward between displayed and hidden earns true. Hidden settles the answer: in the
    // third row the reward comes after it, so the answer stays false and is not given twice.
    const Case cases[] = {
        {{"displayed", "reward", "hidden"}, true},
        {{"reward", "displayed", "hidden"}, false},
        {{"displayed", "hidden", "reward"}, false},
        {{"displayed", "hidden"}, false},
    };
    const std::string id = spindrop::test::kRewardedId;
    auto& events = sdk->events().rewarded;
    for (const Case& c : cases) {
        ads::MaxAdsRewardedAdUnit& unit = Rewarded();
        ASSERT_TRUE(RunUntil([&] { return unit.IsLoaded(); }));
        Set("mediation.ad_duration", "1000");
        std::vector<bool> answers;
        unit.Show([&answers](bool ok) { answers.push_back(ok); }, false);
        RunFrames(2);
        for (const std::string& event : c.events) {
            if (event == "displayed")
                events.displayed.Invoke(id, {});
            if (event == "reward")
                events.rewardReceived.Invoke(id, {}, {});
            if (event == "hidden")
                events.hidden.Invoke(id, {});
        }
        RunFrames(2);
        EXPECT_THAT(answers, ElementsAre(c.expected)) << ::testing::PrintToString(c.events);
        // The hidden event raised by hand reached the unit but left the SDK's ad open. It is
        // closed and given its frames while answers still exists, because the callback holds a
        // reference to it.
        sdk->CloseShowingAd();
        Set("mediation.ad_duration", "1");
        RunFrames(2);
    }
}

TEST_F(UnitStateTest, AFailedDisplayCallsTheErrorCallbackOrElseAnswersFalse) {
    Set("mediation.display_error", "-5");
    // The error callback takes the place of the answer: with one, answers stays empty; without
    // one, the rewarded callback gets false. The caller hears of the failure once either way.
    for (bool withErrorCallback : {true, false}) {
        ASSERT_TRUE(RunUntil([&] { return Rewarded().IsLoaded(); }));
        std::vector<bool> answers;
        int errors = 0;
        manager->ShowRewardedVideo(
            [&answers](bool ok) { answers.push_back(ok); }, "", false, "",
            withErrorCallback ? ads::Action([&errors] { ++errors; }) : ads::Action());
        RunFrames(2);
        EXPECT_EQ(Rewarded().rawLoadStatus(), Status::failed);
        if (withErrorCallback) {
            EXPECT_EQ(errors, 1);
            EXPECT_TRUE(answers.empty());
        } else {
            EXPECT_THAT(answers, ElementsAre(false));
        }
        // Outlasts the 5 s wait after a failed display, so that the unit can load for the second
        // round.
        Run(6);
    }
}

TEST_F(UnitStateTest, AShowRefusedByTheAllowCheckLeavesTheUnitLoadedAndUncounted) {
    bool allowed = true;
    manager->AddAdsAllowChecker([&allowed] { return allowed; });
    // Ads are forbidden only after the units loaded, so it is the show that is refused, not a
    // load.
    allowed = false;
    manager->ShowInterstitial("");
    EXPECT_TRUE(log.Contains("MaxInter NotAllowed"));
    EXPECT_EQ(Inter().rawLoadStatus(), Status::loaded);
    // A refused show is not counted and leaves the ad ready for the next try.
    EXPECT_EQ(Inter().counterShow, 0);
    EXPECT_FALSE(manager->IsShowingInterstitial());

    std::vector<bool> answers;
    manager->ShowRewardedVideo([&answers](bool ok) { answers.push_back(ok); }, "", false, "",
                               nullptr);
    // The caller hears false at once, with no frame run in between.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Rewarded().rawLoadStatus(), Status::loaded);

    // Nothing is stuck: with ads allowed again, the interstitial shows.
    allowed = true;
    manager->ShowInterstitial("");
    EXPECT_EQ(Inter().rawLoadStatus(), Status::showing);
}

// A rewarded click counts for every rewarded unit, whatever its identifier.
TEST_F(UnitStateTest, TotalsAreSavedUnderTheirKeys) {
    // Never shown itself: its click total rises with the other unit's click, while its reward
    // total stays 0.
    auto other = std::make_shared<ads::MaxAdsRewardedAdUnit>("other", "0000dddd");
    other->Initialize(true, manager);
    Set("mediation.click", "true");
    manager->ShowInterstitial("");
    Run(2);
    ASSERT_TRUE(RunUntil([&] { return Rewarded().IsLoaded(); }));
    manager->ShowRewardedVideo([](bool) {}, "", false, "", nullptr);
    Run(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_interstitial__show"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_interstitial__click"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded__show"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded__rew"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded__click"), 1);
    // The unit's name stands between the kind and the counter, here "other".
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded_other_click"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("c_rewarded_other_rew"), 0);
    other->Dispose();
    Inter().CountersReset(true);
    EXPECT_EQ(Inter().counterShowTotal(), 0);
}

}  // namespace
