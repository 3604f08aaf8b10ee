/*
 * Checks when the strip behind the banner exists and where it lies, for a strip that is always up
 * and for one tied to the banner. Start builds a manager with the two values that matter here, the
 * banner's position and the always flag, and makes its start-up calls. The tests then step frames
 * and look the canvas and strip up by name, so a missing canvas means either not built or not
 * active.
 */
#include <gtest/gtest.h>

#include "ads/banner_overlay.h"
#include "ads/max_ads_banner_unit.h"
#include "ads_fixture.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "platform/overlays/overlays.h"

namespace {

using spindrop::test::kBannerId;

class BannerOverlayTest : public spindrop::test::AdsTest {
protected:
    // The manager as the scene builds it, with its scene values set before it awakes.
    ads::AdNetworksManager& Start(bool always, ads::BannerAdUnit::Position position) {
        auto settings = DefaultSettings();
        settings->bannerUnits().adUnit()->adPosition = position;
        engine::World& world = engine::World::Get();
        world.BeginDeferredAwake();
        engine::GameObject& holder = engine::GameObject::Create("AdNetworksManager");
        auto& manager = holder.AddComponent<ads::AdNetworksManager>();
        manager.autoInitialize = false;
        // The overlay flag and the settings must be in place before the deferral ends, which is
        // why StartManager, whose manager has already woken, is not used here.
        manager.isShowBannerOverlayAlways = always;
        manager.settingsDefault = settings;
        world.EndDeferredAwake();
        manager.InitializeMaxSdk();
        manager.Initialize(settings, true);
        return manager;
    }
    // Active in the hierarchy only.
    static engine::GameObject* Canvas() { return engine::GameObject::Find("BannerOverlayCanvas"); }
    // Needs the strip to be active: the result of Find is used without a null check, so the tests
    // wait for Canvas() first.
    static const engine::RectTransform& Strip() {
        return dynamic_cast<const engine::RectTransform&>(
            engine::GameObject::Find("ImageBannerOverlay")->transform());
    }
};

// Built once the manager is initialized: a canvas at order 125 with a strip as tall as the
// stand-in's banner, at the banner's edge.
TEST_F(BannerOverlayTest, StripBuiltAfterInitializationAsTallAsTheBanner) {
    platform::CreateOverlays();
    ads::AdNetworksManager& manager = Start(true, ads::BannerAdUnit::Position::Bottom);
    // Three frames are 0.05 s, well short of the 0.5 s initialization delay set by the fixture.
    RunFrames(3);
    EXPECT_EQ(Canvas(), nullptr) << "not before initialization";
    ASSERT_TRUE(RunUntil([] { return Canvas() != nullptr; }, 5));
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_NE(engine::GameObject::Find("[_] BannerOverlay"), nullptr);
    EXPECT_EQ(Canvas()->GetComponent<engine::Canvas>()->sortingOrder, 125);

    ASSERT_TRUE(RunUntil([&] { return manager.banner()->IsLoaded(); }, 5));
    manager.ShowBanner("", "", false);
    const std::string standInName = std::string("Banner ") + kBannerId;
    ASSERT_TRUE(RunUntil([&] { return engine::GameObject::Find(standInName) != nullptr; }, 5));
    Run(0.1);
    const auto& standIn = dynamic_cast<const engine::RectTransform&>(
        engine::GameObject::Find(standInName)->transform());
    const engine::Rect strip = Strip().screenRect();
    EXPECT_NEAR(strip.height, standIn.screenRect().height, 0.5);
    // The 50 points are scaled by 1.5 at this width, giving 75 pixels.
    EXPECT_NEAR(strip.height, 75, 0.5) << "50 points at 540 pixels across";
    EXPECT_NEAR(strip.y, standIn.screenRect().y, 0.5);
    EXPECT_NEAR(strip.width, engine::Screen::width(), 0.5);
}

TEST_F(BannerOverlayTest, TopBannerGetsTheStripAtTheTop) {
    Start(true, ads::BannerAdUnit::Position::Top);
    ASSERT_TRUE(RunUntil([] { return Canvas() != nullptr; }, 5));
    // y runs upwards from the bottom of the screen, so a strip at the top ends at the screen's
    // height.
    const engine::Rect strip = Strip().screenRect();
    EXPECT_NEAR(strip.y + strip.height, engine::Screen::height(), 0.5);
    EXPECT_NEAR(strip.y, engine::Screen::height() - ads::BannerOverlay::BannerHeight(), 0.5);
}

// Not up for good: the strip comes with the banner and follows it within a quarter of a
// second.
TEST_F(BannerOverlayTest, StripFollowsTheBannerWhenNotAlwaysShown) {
    ads::AdNetworksManager& manager = Start(false, ads::BannerAdUnit::Position::Bottom);
    ASSERT_TRUE(
        RunUntil([&] { return manager.IsInitialized() && manager.banner()->IsLoaded(); }, 5));
    // Longer than the quarter second the strip may lag, so its absence is a decision and not a
    // check still to come.
    Run(0.3);
    EXPECT_EQ(Canvas(), nullptr);

    manager.ShowBanner("", "", false);
    ASSERT_TRUE(RunUntil([&] { return manager.IsBannerShowing(); }, 5));
    // 0.27 s makes 16 frames, about 0.267 s: just past the quarter second allowed for the strip to
    // follow.
    Run(0.27);
    EXPECT_NE(Canvas(), nullptr);
    manager.HideBanner();
    ASSERT_FALSE(manager.IsBannerShowing());
    Run(0.27);
    EXPECT_EQ(Canvas(), nullptr);
    manager.ShowBanner("", "", false);
    Run(0.27);
    EXPECT_NE(Canvas(), nullptr);
}

}  // namespace
