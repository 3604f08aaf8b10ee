/*
 * Registers canvases, finds the root and sorting canvas by walking up the hierarchy, and works out
 * how many pixels a canvas unit covers. Construction enters a canvas in the registry and
 * destruction removes it, so the list holds no dead pointers. scaleFactor climbs to the root
 * canvas and hands the screen size to the scaler there.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/screen_size.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

Canvas* CanvasAbove(const Component& c) {
    for (Transform* t = c.transform().parent(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> registry;
    return registry;
}

}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
}

Canvas::Canvas(const Canvas& other) : Component(other) {
    Registry().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return Registry();
}

void Canvas::Awake() {
    UiRenderer::Install();
}

bool Canvas::isRootCanvas() const {
    return CanvasAbove(*this) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(*root))
        root = above;
    return *root;
}

// Climbs past canvases that do not override sorting and stops at the first that does, or at the
// root.
Canvas& Canvas::sortingCanvas() {
    Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        Canvas* above = CanvasAbove(*canvas);
        if (!above)
            break;
        canvas = above;
    }
    return *canvas;
}

float Canvas::scaleFactor() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    // Only a scaler beside the root canvas counts; with none, or a disabled one, a unit is one
    // pixel.
    const auto* scaler = root.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled())
        return 1.0f;
    return scaler->ScaleFactorFor(ScreenSize());
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 ||
        screen.y <= 0) {
        return 1.0f;
    }
    // Reference 800x600 on a 1600x600 screen gives wide 2 and tall 1: Expand returns 1, Shrink 2,
    // and a match of 0.5 gives 2^0.5, about 1.41.
    const float wide = screen.x / referenceResolution.x;
    const float tall = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wide, tall);
        case ScreenMatchMode::Shrink:
            return std::max(wide, tall);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space so that doubling one side and halving the other cancel out.
    const float blend =
        Mathf::LerpUnclamped(std::log2(wide), std::log2(tall), Mathf::Clamp01(matchWidthOrHeight));
    return std::exp2(blend);
}

}  // namespace engine
