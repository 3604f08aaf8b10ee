// The ad screens drawn off-screen (Mesa) over the authored game: the banner strip at the
// bottom centre over the game's dark strip, the ad break's countdown after a win, then the
// interstitial over the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "ads/banner_overlay.h"
#include "ads/loading_screen_popup.h"
#include "engine/core/application.h"
#include "engine/core/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "platform/local_mediation_sdk.h"
#include "platform/overlays/overlays.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "render_fixture.h"

namespace spindrop::test {
namespace {

constexpr const char* kBannerStrip = "Banner ba5e0c1d2e3f40b1";  // the stand-in's banner

class RenderAds : public RenderedGameTest {
protected:
    void SetUp() override {
        RenderedGameTest::SetUp();
        if (!gl_)
            return;
        remote_ = std::filesystem::temp_directory_path() /
                  ("spindrop-ads-render-" + std::to_string(getpid()) + ".json");
        std::ofstream(remote_) << R"({"inter_delay": "0", "first_inter_delay": "0"})";
        engine::Application::SetReachabilityProvider(
            [] { return engine::NetworkReachability::ReachableViaLocalArea; });
    }
    void TearDown() override {
        engine::Application::SetReachabilityProvider(nullptr);
        RenderedGameTest::TearDown();
        std::filesystem::remove(remote_);
    }
    void StandInSettings() override {
        platform::Settings::Set("firebase.remote_config", remote_.string());
        platform::CreateOverlays();
    }

    // Plays level 1, the ball held still, until the interstitial is loaded and the banner
    // is on screen.
    void PlayWithAdsUp() {
        engine::PlayerPrefs::SetInt("currentSpirit", 10);
        StartPlay();
        FreezeBall();
        ads::AdNetworksManager* manager = ads::AdNetworksManager::instance();
        ASSERT_TRUE(RunUntil(
            [manager] {
                return manager->IsInterstitialLoaded("") && manager->IsBannerShowing() &&
                       engine::GameObject::Find(kBannerStrip) != nullptr;
            },
            900));
        Frames(2);
        Capture();
    }
    // The stand-in banner's off-white.
    static bool IsBannerColour(Rgb c) {
        return std::abs(c.r - 237) < 8 && std::abs(c.g - 237) < 8 && std::abs(c.b - 229) < 8;
    }
    static engine::Rect ScreenRect(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? dynamic_cast<engine::RectTransform&>(go->transform()).screenRect()
                  : engine::Rect{};
    }
    // Rows from the bottom of column `x` while `inside` holds of their pixels.
    int RunFromBottom(int x, const std::function<bool(Rgb)>& inside) const {
        int y = 0;
        while (y < gl_->height() && inside(Pixel(x, y)))
            ++y;
        return y;
    }
    // Pixels of the rectangle `r` brighter than 600 in sum.
    int BrightPixels(const engine::Rect& r) const {
        int bright = 0;
        for (int y = int(r.y); y < int(r.y + r.height); y += 2) {
            for (int x = int(r.x); x < int(r.x + r.width); x += 2)
                bright += Pixel(x, y).sum() > 600 ? 1 : 0;
        }
        return bright;
    }
    platform::LocalMediationSdk& Sdk() {
        return static_cast<platform::LocalMediationSdk&>(
            platform::Service<platform::IMediationSdk>::Get());
    }

    std::filesystem::path remote_;
};

// The stand-in's pale banner, 320 points wide at the bottom centre, sits in the game's
// dark strip, which spans the width, is as tall as the banner and is darker than the rows
// above it.
TEST_F(RenderAds, TheBannerAtTheBottomCentreInTheDarkStrip) {
    PlayWithAdsUp();
    const engine::Rect banner = ScreenRect(kBannerStrip);
    EXPECT_NEAR(banner.x + banner.width / 2, gl_->width() / 2.0, 1);
    EXPECT_NEAR(banner.y, 0, 0.5);
    EXPECT_NEAR(banner.width, 480, 1) << "320 points at 540 pixels across";

    const int inBanner = int(banner.x) + 40;  // left of its label
    const int bannerRows = RunFromBottom(inBanner, IsBannerColour);
    EXPECT_NEAR(bannerRows, ads::BannerOverlay::BannerHeight(), 1) << "the pale banner";

    const int edge = 10;  // left of the banner: the strip alone
    const Rgb above = Pixel(edge, int(ads::BannerOverlay::BannerHeight()) + 20);
    const int stripRows =
        RunFromBottom(edge, [&above](Rgb c) { return c.sum() < above.sum() / 2; });
    EXPECT_NEAR(stripRows, bannerRows, 1) << "the strip as tall as the banner";
    EXPECT_GT(above.sum(), 2 * Pixel(edge, 10).sum()) << "the strip darker than the game";
}

// After a win, Continue puts up the ad break: the game dimmed behind a large countdown
// number. Then the interstitial covers the game with its format and countdown texts.
TEST_F(RenderAds, TheAdBreakCountdownThenTheInterstitialOverTheGame) {
    PlayWithAdsUp();
    const Rgb gameBefore = Pixel(20, gl_->height() / 2);
    ASSERT_TRUE(WinToFinishScreen());
    Tap("NextBTN");
    Frames(20);
    Capture();

    ads::LoadingScreenPopup* screen = ads::LoadingScreenPopup::instance();
    ASSERT_TRUE(screen && screen->State()) << "the ad break";
    EXPECT_THAT(screen->_textCountdown->text, ::testing::MatchesRegex("[1-5]"));
    const engine::Rect counter =
        dynamic_cast<engine::RectTransform&>(screen->_counterPanel->transform()).screenRect();
    EXPECT_GT(BrightPixels(counter), 200) << "the number drawn large";
    const Rgb dimmed = Pixel(20, gl_->height() / 2);
    EXPECT_LT(dimmed.sum() * 2, gameBefore.sum()) << "the game dimmed behind it";

    ASSERT_TRUE(RunUntil([this] { return Sdk().showingAd().has_value(); }, 300));
    Frames(2);
    Capture();
    const Rgb backdrop = Pixel(20, gl_->height() / 2);
    EXPECT_LT(backdrop.sum(), 100) << "the ad's backdrop hides the game";
    EXPECT_GT(BrightPixels(ScreenRect("AdFormat")), 50) << "\"Interstitial ad\"";
    EXPECT_GT(BrightPixels(ScreenRect("AdCountdown")), 20) << "\"Close in N\"";
}

}  // namespace
}  // namespace spindrop::test
