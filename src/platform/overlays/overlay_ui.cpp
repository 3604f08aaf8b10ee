/*
 * Builds the canvases, panels, labels and buttons that the overlays are made of. The larger pieces
 * reuse the smaller ones: a button is a panel with a button component and a label filling it. Each
 * function returns a reference to what it created, so callers can adjust it afterwards, as they do
 * with the font style.
 */
#include "platform/overlays/overlay_ui.h"

#include "engine/ui/image.h"

namespace platform::overlay {
namespace {

constexpr engine::Vector2 kReferenceResolution{360, 640};
constexpr engine::Color kButtonColor{0.2f, 0.45f, 0.9f, 1};

}  // namespace

engine::Canvas& AddCanvas(const std::string& name, engine::Transform& parent, int sortingOrder) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // The scaler lays the canvas out against the reference resolution, so sizes such as a 300-wide
    // panel keep their proportion to the screen.
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReferenceResolution;
    return canvas;
}

engine::RectTransform& AddPanel(const std::string& name, engine::Transform& parent,
                                const Place& place, engine::Color color) {
    engine::RectTransform& rect = engine::CreateUiRect(name, parent, place);
    rect.gameObject().AddComponent<engine::Image>().color = color;
    return rect;
}

engine::Text& AddLabel(const std::string& name, engine::Transform& parent, const Place& place,
                       const std::string& text, int fontSize) {
    auto& label =
        engine::CreateUiRect(name, parent, place).gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    // White suits the dark panels and the blue buttons; the banner strip, which is light,
    // overrides it.
    label.color = engine::Color::White();
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.supportRichText = false;  // texts from the game and the SDK are shown as they are
    // A label covers its whole button, so it must let the pointer through to the button beneath.
    label.raycastTarget = false;
    return label;
}

engine::Button& AddButton(const std::string& name, engine::Transform& parent, const Place& place,
                          const std::string& text, std::function<void()> onClick) {
    engine::RectTransform& rect = AddPanel(name, parent, place, kButtonColor);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    AddLabel("Label", rect, kFill, text, 16).fontStyle = engine::FontStyle::Bold;
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace platform::overlay
