/*
 * Puts the ads manager in awkward situations, such as requests that come too early, unknown unit
 * names, a second initialization and broken impression data. Results are read from the SDK, the
 * log, the analytics events and the pending dialog. CreateManager leaves initialization to the
 * test, while StartManager returns a manager that still needs frames to finish it, so the frames
 * run before a request decide which state it meets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ads_fixture.h"
#include "engine/core/objects.h"
#include "foundation/debug.h"
#include "platform/native_dialogs.h"
#include "platform/service.h"

namespace {

using ::testing::ElementsAre;
using Status = ads::AdUnit::LoadStatus;

class ManagerTest : public spindrop::test::AdsTest {
protected:
    // Reads the service again on each call and returns a copy, so a result kept from earlier does
    // not follow later dialogs.
    std::optional<platform::PendingDialog> Dialog() {
        return platform::Service<platform::INativeDialogs>::Get().pending();
    }
};

TEST_F(ManagerTest, RewardedVideoNotReadyShowsTheMessageAndAnswersFalseOnce) {
    ads::AdNetworksManager& manager = StartManager();
    std::vector<bool> answers;
    auto ask = [&] {
        manager.ShowRewardedVideo([&answers](bool ok) { answers.push_back(ok); }, "", false, "",
                                  nullptr);
    };
    ask();  // before initialization
    ASSERT_TRUE(RunUntil([&] { return manager.IsInitialized(); }));
    ask();  // initialized, the unit still loading
    // Two requests give exactly two answers. No frame runs after the second request, so its answer
    // has to arrive inside the call itself.
    EXPECT_THAT(answers, ElementsAre(false, false));
    // Stops the test here when no dialog is pending, because the next lines dereference the
    // optional.
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->message, "Ads are not ready. Please wait and try again.");
    EXPECT_THAT(Dialog()->buttons, ElementsAre("Ok"));
}

TEST_F(ManagerTest, QueriesBeforeSettingsAndUnknownNamesAreSafe) {
    ads::AdNetworksManager& manager = CreateManager();
    EXPECT_FALSE(manager.IsShowingRewardedVideo());
    EXPECT_EQ(manager.GetBanner(""), nullptr);
    EXPECT_FALSE(manager.IsInterstitialLoaded(""));
    manager.ShowInterstitial("");
    EXPECT_TRUE(log.Contains("Not initialized!"));

    manager.InitializeMaxSdk();
    manager.Initialize(true);
    RunUntilLoaded(manager);
    EXPECT_TRUE(manager.IsRewardedVideoReady("x"));  // the default unit answers
    // Compares pointers: the unknown name has to give the very same unit as the empty one.
    EXPECT_EQ(manager.GetInterstitial("x"), manager.GetInterstitial(""));
}

TEST_F(ManagerTest, InterstitialIsDroppedWhileARewardedVideoShows) {
    ads::AdNetworksManager& manager = StartManager();
    RunUntilLoaded(manager);
    manager.ShowRewardedVideo([](bool) {}, "", false, "", nullptr);
    // No frame runs between the two requests, so the rewarded video must count as showing from the
    // moment it is asked for.
    manager.ShowInterstitial("");
    EXPECT_TRUE(log.Contains("Not showing interstitial! (Rewarded is showing now!)"));
    // The refused request must not use up the loaded ad.
    EXPECT_EQ(manager.GetInterstitial("")->rawLoadStatus(), Status::loaded);
}

TEST_F(ManagerTest, BannerAskedBeforeInitializationShowsOnceInitialized) {
    ads::AdNetworksManager& manager = StartManager();
    manager.ShowBanner("", "", true);
    ASSERT_TRUE(RunUntil([&] { return manager.IsInitialized(); }));
    // One more frame lets the waiting banner request notice that initialization has finished.
    RunFrames(1);
    EXPECT_TRUE(log.Contains("Show Banner after waitInit"));
    ASSERT_TRUE(RunUntil([&] { return manager.IsBannerShowing(); }));
    const auto banners = sdk->banners();
    // The early request must lead to one banner, not one per attempt. The assertion also guards
    // the indexing below.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0].shown);
    EXPECT_EQ(banners[0].width, 320);
    EXPECT_EQ(banners[0].position, platform::BannerPosition::BottomCenter);
}

TEST_F(ManagerTest, ASecondInitializeStartsItsUnitsAtOnce) {
    ads::AdNetworksManager& manager = StartManager();
    RunUntilLoaded(manager);
    auto next = std::make_shared<ads::AdsSettings>(
        ads::AdUnitsBanners(),
        ads::AdUnitsInterstitials(std::make_shared<ads::MaxAdsInterstitialAdUnit>("", "00001111")),
        ads::AdUnitsRewardeds());
    manager.Initialize(next, true);
    // Checked before any frame runs, so the units have to be started inside Initialize. Only the
    // loading may take frames.
    EXPECT_TRUE(next->interstitialUnits().adUnit()->isInitialized());
    EXPECT_TRUE(RunUntil([&] { return next->interstitialUnits().adUnit()->IsLoaded(); }));
}

TEST_F(ManagerTest, ASecondMainControllerIsRefused) {
    ads::AdNetworksManager& manager = StartManager();
    EXPECT_EQ(ads::AdNetworksManager::Current(), &manager);
    ads::AdNetworksManager::Current(&manager);
    // By this call a manager is certainly set, and passing the same one again still counts as a
    // refused second set.
    ads::AdNetworksManager::Current(&manager);
    EXPECT_TRUE(log.Contains("Set CurrentManager: AdNetworksManager"));
    EXPECT_EQ(ads::AdNetworksManager::Current(), &manager);
    const auto kept = foundation::Debug::logList();
    EXPECT_THAT(kept,
                ::testing::Contains(::testing::HasSubstr(
                    "[Error] ###AdNetworks: CurrentManager alreday set to : AdNetworksManager")));
}

TEST_F(ManagerTest, ImpressionsCarryElevenParametersAndTheirNote) {
    ads::AdNetworksManager& manager = StartManager();
    RunUntilLoaded(manager);
    // The note is kept per ad type until an impression of that type takes it, so it has to be set
    // before the impression arrives.
    manager.SetMessageImpression(ads::AdUnit::AdUnitType::rewarded_video, "revive");
    manager.ShowRewardedVideo([](bool) {}, "", false, "", nullptr);
    Run(2);
    ASSERT_EQ(analytics.size(), 1u);
    const auto& event = analytics[0];
    EXPECT_EQ(event.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& parameter : event.parameters)
        names.push_back(parameter.name);
    // The order matters as well as the names: the checks below read index 3 as ad_format and index
    // 10 as CalledFrom.
    EXPECT_THAT(names, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                   "currency", "precision", "NetworkPlacement", "Placement",
                                   "CreativeIdentifier", "CalledFrom"));
    EXPECT_EQ(std::get<std::string>(event.parameters[3].value), "REWARDED");
    EXPECT_EQ(std::get<std::string>(event.parameters[10].value), "revive");
    // An empty text means the impression has used the note up, while nullopt means that type never
    // had one.
    EXPECT_EQ(manager.PickMessage(ads::AdUnit::AdUnitType::rewarded_video), "");
    EXPECT_EQ(manager.PickMessage(ads::AdUnit::AdUnitType::banner), std::nullopt);
}

TEST_F(ManagerTest, ABrokenImpressionGoesOutWithEmptyTextsAndZeroValue) {
    ads::AdNetworksManager& manager = CreateManager();
    platform::AdInfo broken;
    broken.revenue = std::nan("");
    manager.OnAdRevenuePaidEvent("", broken);
    // The impression is still sent, not dropped, when its unit name is empty and its revenue is
    // NaN; the value becomes 0.
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(std::get<double>(analytics[0].parameters[4].value), 0.0);
    EXPECT_EQ(std::get<std::string>(analytics[0].parameters[1].value), "");
    EXPECT_TRUE(log.Contains("revenue is not a number"));
    EXPECT_TRUE(log.Contains("with empty fields"));
}

class Findable : public engine::Component {};

// The 3317 days are nine years of 365, the leap days of 2020 and 2024, and 30 days of January:
// 3285 + 2 + 30. No frame runs in this test, so the clock still reads its start.
TEST_F(ManagerTest, HelperFindsSceneObjectsByRegisteredTypeNameAndCountsSecondsSince2017) {
    ads::AdNetworksHelper::RegisterSceneType<Findable>("Findable");
    EXPECT_EQ(ads::AdNetworksHelper::FindSceneObjectOfType("Findable"), nullptr);
    // A name that was never registered gives the same null as a registered type with no object in
    // the scene.
    EXPECT_EQ(ads::AdNetworksHelper::FindSceneObjectOfType("NoSuchType"), nullptr);
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    holder.AddComponent<Findable>();
    // The search returns the object that carries the component, not the component itself.
    EXPECT_EQ(ads::AdNetworksHelper::FindSceneObjectOfType("Findable"), &holder);

    // The test clock starts at 2026-01-31 12:00 UTC: 3317 days and 12 hours after 2017.
    EXPECT_EQ(ads::AdNetworksHelper::CurrentTime(), 3317 * 86400 + 12 * 3600);
}

}  // namespace
