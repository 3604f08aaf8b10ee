#include "platform/overlays/banner_overlay.h"

#include "engine/core/objects.h"
#include "platform/overlays/overlay_ui.h"
#include "platform/service.h"

namespace platform {
namespace {

// The standard phone banner is 50 points high; width 0 spans the screen.
constexpr float kBannerHeight = 50;

}  // namespace

void BannerOverlay::Build() {
    canvas_ =
        &overlay::AddCanvas(kCanvasName, transform(), overlay::kBannerSortingOrder).gameObject();
}

void BannerOverlay::Update() {
    if (!canvas_)
        Build();
    for (auto& [id, strip] : strips_)
        strip.onScreen = false;
    Service<IMediationSdk>::Get().VisitBanners([this](const BannerView& view) {
        if (!view.shown || !view.loaded)
            return;
        const auto found = strips_.find(view.adUnitIdentifier);
        engine::GameObject* strip = found != strips_.end() ? found->second.strip.get() : nullptr;
        Place(strip ? *strip : AddStrip(view), view);
        strips_[view.adUnitIdentifier].onScreen = true;
    });
    for (auto it = strips_.begin(); it != strips_.end();) {
        if (it->second.onScreen) {
            ++it;
            continue;
        }
        if (engine::GameObject* strip = it->second.strip.get())
            engine::Destroy(*strip);
        it = strips_.erase(it);
    }
}

engine::GameObject& BannerOverlay::AddStrip(const BannerView& view) {
    engine::RectTransform& rect = overlay::AddPanel(
        kStripPrefix + view.adUnitIdentifier, canvas_->transform(), {}, {0.93f, 0.93f, 0.9f, 1});
    engine::Text& label = overlay::AddLabel("Label", rect, overlay::kFill, "Banner ad", 16);
    label.color = {0.2f, 0.2f, 0.2f, 1};
    const std::string id = view.adUnitIdentifier;
    rect.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        [id] { Service<IMediationSdk>::Get().ClickBanner(id); });
    strips_[id].strip = &rect.gameObject();
    return rect.gameObject();
}

void BannerOverlay::Place(engine::GameObject& strip, const BannerView& view) const {
    auto& rect = static_cast<engine::RectTransform&>(strip.transform());
    const float y = view.position == BannerPosition::TopCenter ? 1.0f : 0.0f;
    const bool fullWidth = view.width <= 0;
    rect.SetAnchorMin({fullWidth ? 0.0f : 0.5f, y});
    rect.SetAnchorMax({fullWidth ? 1.0f : 0.5f, y});
    rect.SetPivot({0.5f, y});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({fullWidth ? 0.0f : float(view.width), kBannerHeight});
}

}  // namespace platform
