/*
 * Builds a message window from nested rectangles: an overlay canvas, a dimming image over the
 * whole view, a box inside it and a text label inside the box. CreateCanvas sets the scale that
 * CreateRect relies on, since both take their full size from MainCameraPixels. Each call of
 * ShowUnhideableWindow makes a new canvas, while the dimming sprite is shared.
 */
#include "ads/ui_helper.h"

#include "engine/core/objects.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_placement.h"

namespace ads {
namespace {

constexpr float kBoxWidth = 500;
constexpr float kBoxHeight = 300;
constexpr int kFontSize = 40;

// Falls back to the screen size when there is no main camera, so the window can still be laid out.
engine::Vector2 MainCameraPixels() {
    if (engine::Camera* camera = engine::Camera::main())
        return {float(camera->pixelWidth()), float(camera->pixelHeight())};
    return {float(engine::Screen::width()), float(engine::Screen::height())};
}

}  // namespace

void UIHelper::ShowUnhideableWindow(const std::string& message) {
    engine::GameObject& canvas = CreateCanvas();
    engine::RectTransform& back = CreateRect(canvas.transform(), -1, -1);
    auto& dim = back.gameObject().AddComponent<engine::Image>();
    dim.sprite = &spriteZero();
    dim.color = {0, 0, 0, 0.75f};
    // The box is 500 × 300 in the canvas's reference units, not in physical pixels; the label
    // takes the same size, so the text is centred in the box.
    engine::RectTransform& box = CreateRect(back, kBoxWidth, kBoxHeight);
    box.gameObject().AddComponent<engine::Image>();
    engine::RectTransform& label = CreateRect(box, kBoxWidth, kBoxHeight);
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.fontSize = kFontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = engine::Color::Black();
    text.text = message;
}

engine::GameObject& UIHelper::CreateCanvas() {
    engine::GameObject& object = engine::GameObject::Create("UIHelperCanvas");
    object.AddComponent<engine::RectTransform>();
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = kSortingOrder;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = MainCameraPixels();
    scaler.matchWidthOrHeight = 0;
    return object;
}

engine::RectTransform& UIHelper::CreateRect(engine::Transform& parent, float w, float h) {
    // Both sizes must be -1 to get the camera's size: (-1, 300) is taken literally as a width of
    // -1.
    const engine::Vector2 size = (w == -1 && h == -1) ? MainCameraPixels() : engine::Vector2{w, h};
    engine::RectTransform& rect = engine::CreateUiRect("Rect", parent, {});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    return rect;
}

engine::Sprite& UIHelper::spriteZero() {
    static engine::Ref<engine::Sprite> cached;
    if (!cached)
        cached = &engine::Sprite::Create("UIHelperZero", 1, 1, engine::Color::White());
    return *cached;
}

}  // namespace ads
