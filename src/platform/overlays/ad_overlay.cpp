#include "platform/overlays/ad_overlay.h"

#include <cmath>

#include "engine/core/world.h"
#include "platform/overlays/overlay_ui.h"
#include "platform/service.h"

namespace platform {
namespace {

using overlay::Place;

// A rewarded ad with 3 seconds left gives "Reward in 3"; a finished interstitial gives no text.
std::string CountdownText(const ShowingAd& ad, int seconds) {
    const bool rewarded = ad.format == AdFormat::Rewarded;
    if (seconds > 0)
        return (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
    return rewarded ? "Reward earned" : "";
}

}  // namespace

void AdOverlay::Build() {
    engine::Canvas& canvas = overlay::AddCanvas(kCanvasName, transform(), overlay::kAdSortingOrder);
    engine::Transform& root = canvas.transform();
    overlay::AddPanel("AdBackdrop", root, overlay::kFill, {0.06f, 0.06f, 0.09f, 1});
    format_ =
        &overlay::AddLabel("AdFormat", root, Place{.position = {0, 70}, .size = {320, 40}}, "", 26);
    format_->fontStyle = engine::FontStyle::Bold;
    placement_ = &overlay::AddLabel("AdPlacement", root,
                                    Place{.position = {0, 30}, .size = {320, 30}}, "", 16);
    countdown_ = &overlay::AddLabel("AdCountdown", root,
                                    Place{.position = {0, -30}, .size = {320, 40}}, "", 22);
    hint_ =
        &overlay::AddLabel("AdHint", root, Place{.position = {0, -70}, .size = {320, 30}}, "", 14);
    close_ = &overlay::AddButton(kCloseButtonName, root,
                                 Place{{1, 1}, {1, 1}, {-12, -12}, {80, 36}, {1, 1}}, "Close",
                                 [] { Service<IMediationSdk>::Get().CloseShowingAd(); });
    canvas_ = &canvas.gameObject();
    canvas_->SetActive(false);
}

void AdOverlay::Update() {
    if (!canvas_)
        Build();
    const bool showing =
        Service<IMediationSdk>::Get().VisitShowingAd([this](const ShowingAd& ad) { Show(ad); });
    if (!showing)
        shown_.reset();
    if (canvas_->activeSelf() != showing)
        canvas_->SetActive(showing);
}

// After every Update, so an ad asked for this frame pauses the app before the frame ends.
void AdOverlay::LateUpdate() {
    const bool showing = Service<IMediationSdk>::Get().VisitShowingAd([](const ShowingAd&) {});
    if (pausedBehindAd_ != showing)
        SetPausedBehindAd(showing);
}

void AdOverlay::SetPausedBehindAd(bool paused) {
    pausedBehindAd_ = paused;
    engine::World& world = engine::World::Get();
    if (paused) {
        world.SendApplicationFocus(false);
        world.SendApplicationPause(true);
        // The overlays' object keeps running: it draws the ad and hears its close.
        world.Suspend(gameObject().transform().root().gameObject());
    } else {
        world.Resume();
        world.SendApplicationPause(false);
        world.SendApplicationFocus(true);
    }
}

void AdOverlay::OnDestroy() {
    if (pausedBehindAd_)
        engine::World::Get().Resume();
}

void AdOverlay::Show(const ShowingAd& ad) {
    const bool rewarded = ad.format == AdFormat::Rewarded;
    const int seconds = int(std::ceil(ad.secondsLeft));
    // The texts change once a second at most: only then are they made again.
    if (!shown_ || shown_->placement != ad.placement)
        placement_->text = ad.placement.empty() ? "" : "Placement: " + ad.placement;
    if (!shown_ || shown_->format != ad.format || shown_->seconds != seconds) {
        format_->text = rewarded ? "Rewarded ad" : "Interstitial ad";
        countdown_->text = CountdownText(ad, seconds);
        hint_->text = rewarded && seconds > 0 ? "Closing now gives no reward" : "";
        close_->interactable = rewarded || seconds <= 0;
    }
    if (!shown_)
        shown_.emplace();
    shown_->format = ad.format;
    shown_->seconds = seconds;
    if (shown_->placement != ad.placement)
        shown_->placement = ad.placement;
}

}  // namespace platform
