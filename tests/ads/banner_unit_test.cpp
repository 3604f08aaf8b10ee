#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/time.h"

namespace {

using spindrop::test::kBannerId;
using Status = ads::AdUnit::LoadStatus;

class BannerUnitTest : public spindrop::test::AdsTest {
protected:
    // The default units, with the banner shown on load under `identifier`.
    ads::MaxAdsBannerUnit& StartWithBanner(const std::string& identifier) {
        settings = DefaultSettings(true);
        settings->bannerUnits().adUnit()->identifier = identifier;
        ads::AdNetworksManager& manager = StartManager(settings);
        EXPECT_TRUE(RunUntil([&] { return manager.IsInitialized(); }));
        return *settings->bannerUnits().adUnit();
    }

    std::shared_ptr<ads::AdsSettings> settings;
};

// After the skip line a banner without identifier does nothing: no SDK banner, no state,
// and a later show only logs that it skips.
TEST_F(BannerUnitTest, WithoutIdentifierNothingHappensAfterTheSkipLine) {
    ads::MaxAdsBannerUnit& banner = StartWithBanner("");
    Run(3);
    EXPECT_TRUE(log.Contains("No identifier on init. Skipping."));
    EXPECT_FALSE(log.Contains("Show banner on load"));
    EXPECT_TRUE(sdk->banners().empty());
    EXPECT_EQ(banner.rawLoadStatus(), Status::none);

    log.Clear();
    ads::AdNetworksManager::instance()->ShowBanner("", "", true);
    Run(3);
    EXPECT_EQ(log.Count("No identifier. Skip."), 1);
    EXPECT_FALSE(log.Contains("Trying to show but not loaded"));
    EXPECT_FALSE(log.Contains("Wait initAndLoad"));
    EXPECT_TRUE(sdk->banners().empty());
    EXPECT_EQ(banner.rawLoadStatus(), Status::none);
}

// A banner whose load failed while no fill came stays failed through a hide, so its retry
// loads it once the SDK fills again.
TEST_F(BannerUnitTest, HidingAFailedBannerKeepsItsRetry) {
    Set("mediation.fill", "0");
    ads::MaxAdsBannerUnit& banner = StartWithBanner(kBannerId);
    ASSERT_TRUE(RunUntil([&] { return banner.rawLoadStatus() == Status::failed; }));
    ads::AdNetworksManager::instance()->HideBanner();
    EXPECT_EQ(banner.rawLoadStatus(), Status::failed);

    Set("mediation.fill", "1");
    ASSERT_TRUE(RunUntil([&] { return banner.rawLoadStatus() == Status::loaded; }, 10));
    EXPECT_TRUE(log.Contains("Retry after 5s..."));
    ads::AdNetworksManager::instance()->ShowBanner("", "", false);
    EXPECT_EQ(banner.rawLoadStatus(), Status::showing);
    ads::AdNetworksManager::instance()->HideBanner();
    EXPECT_EQ(banner.rawLoadStatus(), Status::loaded);
}

// A hide while the banner loads leaves it loading; the load lands as usual.
TEST_F(BannerUnitTest, HidingALoadingBannerLetsTheLoadLand) {
    ads::MaxAdsBannerUnit& banner = StartWithBanner(kBannerId);
    ASSERT_TRUE(RunUntil([&] { return banner.rawLoadStatus() == Status::loading; }));
    ads::AdNetworksManager::instance()->HideBanner();
    EXPECT_EQ(banner.rawLoadStatus(), Status::loading);
    ASSERT_TRUE(RunUntil([&] { return banner.rawLoadStatus() == Status::loaded; }, 5));
    EXPECT_FALSE(sdk->banners().empty());
}

}  // namespace
