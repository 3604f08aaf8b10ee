/*
 * Builds a canvas with one translucent strip and switches it on and off to match the banner. Start
 * launches a coroutine that polls until the ad manager is initialized and then calls Create.
 * Update does nothing visible until Create has set _panel.
 */
#include "ads/banner_overlay.h"

#include "ads/ad_networks_manager.h"
#include "ads/banner_ad_unit.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_placement.h"

namespace ads {

// At 320 dpi this gives 320 / 3.2026143, about 99.9 pixels.
float BannerOverlay::BannerHeight() {
    return engine::Screen::dpi() / kDpiPerPixel;
}

void BannerOverlay::Start() {
    StartCoroutine(CreateWhenInitialized());
}

engine::Task BannerOverlay::CreateWhenInitialized() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    while (!AdNetworksManager::instance() || !AdNetworksManager::instance()->IsInitialized())
        co_await engine::NextFrame{};
    Create();
}

void BannerOverlay::Create() {
    AdNetworksManager* manager = AdNetworksManager::instance();
    BannerAdUnit* banner = manager ? manager->banner() : nullptr;
    // Without a manager or a banner the strip goes to the bottom.
    const bool top = banner && banner->adPosition == BannerAdUnit::Position::Top;
    gameObject().name = "[_] BannerOverlay";

    engine::GameObject& canvasObject =
        engine::GameObject::Create("BannerOverlayCanvas", &transform());
    canvasObject.AddComponent<engine::RectTransform>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler.referenceResolution = {float(engine::Screen::width()), float(engine::Screen::height())};
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = kSortingOrder;
    _panel = &canvasObject;

    // Serves as both anchor and pivot height, so the strip grows inward from its edge.
    const float edge = top ? 1.0f : 0.0f;
    engine::RectTransform& strip =
        engine::CreateUiRect("ImageBannerOverlay", canvasObject.transform(),
                             {{0, edge}, {1, edge}, {0, 0}, {0, 0}, {0.5f, edge}});
    strip.SetOffsetMin({0, 0});
    strip.SetOffsetMax({0, BannerHeight()});
    // Must follow the offsets. At the top edge they place the strip just above the screen, and
    // zeroing the position brings its upper side down to the edge.
    strip.SetAnchoredPosition({0, 0});
    auto& image = strip.gameObject().AddComponent<engine::Image>();
    image.color = {0, 0, 0, 0.7f};
    // Touches pass through the strip to the interface beneath it.
    image.raycastTarget = false;
}

void BannerOverlay::Update() {
    // Real time: the strip keeps following the banner while the game is paused.
    timer += engine::Time::unscaledDeltaTime();
    if (timer < kCheckPeriod)
        return;
    // The remainder is dropped, so checks are at least 0.25 s apart: a timer at 0.29 restarts from
    // 0, not 0.04.
    timer = 0;
    AdNetworksManager* manager = AdNetworksManager::instance();
    if (!_panel || !manager)
        return;
    const bool show = manager->IsShowBannerOverlayAlways() || manager->IsBannerShowing();
    if (_panel->activeSelf() != show)
        _panel->SetActive(show);
}

}  // namespace ads
