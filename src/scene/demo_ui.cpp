/*
 * Builds the demonstration canvas and the event system that brings taps to it. BuildDemoUi sets up
 * the root with its scaling first, then hangs the texts, the button and the badge under it, each
 * placed by anchors relative to its parent. After that the one moving part is the button's
 * listener, which keeps its own tap count and rewrites the label.
 */
#include "scene/demo_ui.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_placement.h"

namespace scene {
namespace {

using engine::Vector2;

// Portrait design resolution the canvas scales from, matched on width.
constexpr Vector2 kReferenceResolution{1080, 1920};

using Place = engine::UiPlacement;

// Returns the label so that a caller can change what is not a parameter here, such as the bold
// style.
engine::Text& AddText(const char* name, engine::Transform& parent, const Place& p,
                      const std::string& text, int size) {
    auto& label = engine::CreateUiRect(name, parent, p).gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = engine::Color::White();
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

void BuildButton(engine::Transform& canvas) {
    engine::RectTransform& rt =
        engine::CreateUiRect(kDemoButtonName, canvas, {{0.5f, 0}, {0.5f, 0}, {0, 160}, {480, 150}});
    rt.gameObject().AddComponent<engine::Image>().color = {0.95f, 0.55f, 0.15f, 1};
    auto& button = rt.gameObject().AddComponent<engine::Button>();
    // Anchored from corner to corner with no extra size, so the label covers the whole button and
    // its text stays centred.
    engine::Text& label = AddText("Label", rt, {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, "Tap", 64);
    label.fontStyle = engine::FontStyle::Bold;
    // Held as a Ref, not a plain pointer, because the listener may outlive the label; get() is
    // tested before the text is written, and the tap is still counted and logged without it.
    engine::Ref<engine::Text> counter = &label;
    // The count lives inside the listener itself, which is why the lambda has to be mutable.
    button.onClick.AddListener([counter, taps = 0]() mutable {
        ++taps;
        engine::Log::Info("Demo button tapped (" + std::to_string(taps) + ")");
        if (engine::Text* text = counter.get())
            text->text = "Taps: " + std::to_string(taps);
    });
}

void BuildBadge(engine::Transform& canvas) {
    engine::RectTransform& rt =
        engine::CreateUiRect("Badge", canvas, {{1, 1}, {1, 1}, {-40, -40}, {140, 140}, {1, 1}});
    auto& back = rt.gameObject().AddComponent<engine::Image>();
    back.color = {1, 1, 1, 0.25f};
    // Neither badge image is a raycast target, so the badge does not take taps meant for what lies
    // behind it.
    back.raycastTarget = false;
    engine::RectTransform& fillRt =
        engine::CreateUiRect("Fill", rt, {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
    auto& fill = fillRt.gameObject().AddComponent<engine::Image>();
    fill.color = {0.3f, 0.85f, 0.45f, 1};
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    // Seven tenths of the full circle, so 252 of 360 degrees are drawn.
    fill.fillAmount = 0.7f;
    fill.raycastTarget = false;
}

}  // namespace

engine::GameObject& BuildDemoUi() {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& ui = engine::GameObject::Create("UI");
    ui.AddComponent<engine::RectTransform>();
    ui.AddComponent<engine::Canvas>();
    auto& scaler = ui.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Sizes below are in these units: on a 540 by 960 screen the scale is one half, so the
    // 480-unit button is 240 pixels wide.
    scaler.referenceResolution = kReferenceResolution;
    engine::Transform& canvas = ui.transform();

    engine::Text& title =
        AddText("Title", canvas, {{0, 1}, {1, 1}, {0, -60}, {0, 140}, {0.5f, 1}}, "Spindrop", 110);
    title.fontStyle = engine::FontStyle::Bold;
    AddText("Greetings", canvas, {{0, 1}, {1, 1}, {0, -210}, {-80, 260}, {0.5f, 1}},
            "Hello! <color=#ffd24aff>Привет!</color>\n你好！ こんにちは！", 60);
    BuildButton(canvas);
    BuildBadge(canvas);
    return ui;
}

}  // namespace scene
