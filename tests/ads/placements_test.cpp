/*
 * Checks the placement text that goes out with an ad: which text is used before and after the
 * remote values are fetched, and how custom parts are joined to the main one.
 */
#include <gtest/gtest.h>

#include "ads/placements.h"
#include "ads_fixture.h"

namespace {

using ads::Placements;

class PlacementsTest : public spindrop::test::AdsTest {};

// Shows before the fetch pass the invalid text; afterwards the remote one, and a later
// update changes nothing.
TEST_F(PlacementsTest, RemotePlacementOnceFetched) {
    ads::AdNetworksManager& manager = StartManager();
    RemoteValues(R"({"max_placement": "level_end"})", false);
    // Keeps the fetch from finishing while the ads load, so the first show still has no remote
    // text to use.
    Set("firebase.fetch_delay", "4");
    RunUntilLoaded(manager);
    EXPECT_EQ(Placements::Get(), "max_placement_invalid");
    manager.ShowInterstitial("");
    ASSERT_TRUE(RunUntil([&] { return sdk->showingAd().has_value(); }, 5));
    EXPECT_EQ(sdk->showingAd()->placement, "max_placement_invalid");
    ASSERT_TRUE(RunUntil([&] { return !sdk->showingAd().has_value(); }, 5));

    RemoteValues(R"({"max_placement": "level_end"})");
    EXPECT_EQ(Placements::Get(), "level_end");
    EXPECT_TRUE(log.Contains("Retrieved placement: level_end"));
    // Raised by hand to imitate a later update; the single "Retrieved placement" line shows that
    // the text is not taken again.
    analytics::FirebaseRemoteConfigController::instance()->onUpdated.Invoke();
    EXPECT_EQ(log.Count("Retrieved placement: "), 1);
}

TEST_F(PlacementsTest, CustomPartsFollowInTheOrderFirstAdded) {
    Placements::Set("main");
    EXPECT_EQ(Placements::Get(), "main");
    Placements::AddPlacementCustom("a", "");
    Placements::AddPlacementCustom("b", "");
    EXPECT_EQ(Placements::Get(), "main|a b");
    EXPECT_TRUE(log.Contains("Placement custom: |a b"));
    Placements::AddPlacementCustom("a2", "plc_0");  // replaces the first, keeps its place
    // A name not seen before is appended, so "a b" ends as "a2 b c".
    Placements::AddPlacementCustom("c", "shop");
    EXPECT_EQ(Placements::Get(), "main|a2 b c");
}

}  // namespace
