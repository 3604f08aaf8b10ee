/*
 * Builds the countdown screen switched off, wires it up and only then switches its root on. The
 * popup component sits on the root while everything visible hangs under a child panel, so the
 * panel can be hidden without stopping the component. The panel holds a dimming image, with the
 * number and its caption as children. An existing popup instance ends the build before anything is
 * created.
 */
#include "scene/ad_break_screen.h"

#include "ads/loading_screen_popup.h"
#include "data/localized_text.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_placement.h"

namespace scene {
namespace {

// Above the game's interface and the banner strip (125), below the consent and VPN gates.
constexpr int kSortingOrder = 500;
// Sizes here are in units of this portrait canvas: on a 540 by 960 screen the scale is 0.5, so the
// 320 countdown is drawn at 160 pixels.
constexpr engine::Vector2 kReferenceResolution{1080, 1920};
constexpr int kCountdownFontSize = 320;
constexpr int kLabelFontSize = 84;

}  // namespace

void BuildAdBreakScreen() {
    if (ads::LoadingScreenPopup::instance())
        return;
    engine::GameObject& root = engine::GameObject::Create("LoadingScreenPopup");
    // Inactive while it is filled in, so the component doesn't wake before its options and
    // references are set.
    root.SetActive(false);
    auto& screen = root.AddComponent<ads::LoadingScreenPopup>();
    screen._isTimeStop = true;
    screen.isSetLegacy = true;

    engine::GameObject& panel = engine::GameObject::Create(kAdBreakPanelName, &root.transform());
    panel.AddComponent<engine::RectTransform>();
    panel.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    auto& scaler = panel.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReferenceResolution;
    engine::RectTransform& dim = engine::CreateUiRect("Dim", panel.transform(), engine::kUiFill);
    dim.gameObject().AddComponent<engine::Image>().color = {0, 0, 0, 0.8f};

    engine::RectTransform& counter =
        engine::CreateUiRect("Counter", dim, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 500}});
    auto& text = counter.gameObject().AddComponent<engine::Text>();
    text.fontSize = kCountdownFontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = engine::Color::White();
    text.raycastTarget = false;
    // Says what the number counts down to; filled when shown, in the player's language.
    engine::RectTransform& label = engine::CreateUiRect(
        "CounterLabel", dim, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 310}, {900, 130}});
    auto& caption = label.gameObject().AddComponent<engine::Text>();
    caption.fontSize = kLabelFontSize;
    caption.alignment = engine::TextAnchor::MiddleCenter;
    caption.color = {0.85f, 0.88f, 0.95f, 1};
    caption.raycastTarget = false;
    label.gameObject().AddComponent<data::LocalizedText>().textID = "AD_IN";
    screen._panel = &panel;
    screen._counterPanel = &counter.gameObject();
    screen._textCountdown = &text;
    // Hidden before the root wakes, so the screen doesn't flash up at start.
    panel.SetActive(false);
    root.SetActive(true);
}

}  // namespace scene
