// Canvases: the roots of UI trees, drawn over the 3D view in sorting order, and the scaler
// that sets how many screen pixels a canvas unit covers.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher orders draw later, on top, and catch the pointer first.
    int sortingOrder = 0;
    // A nested canvas draws with its own sorting order instead of in its parent's order.
    bool overrideSorting = false;

    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    void Awake() override;

    // Every canvas in existence, in creation order, whatever its state: inactive ones,
    // templates and canvases being destroyed included, so callers filter.
    static const std::vector<Canvas*>& allCanvases();

    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The canvas this one draws in: itself when root or sorting on its own.
    Canvas& sortingCanvas();
    // Screen pixels per canvas unit: the root canvas's scaler decides.
    float scaleFactor() const;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // constant pixel size
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the reference width, 1 the reference height, in between blends them.
    float matchWidthOrHeight = 0.0f;

    float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine
