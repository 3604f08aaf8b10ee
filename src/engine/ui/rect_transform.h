// A Transform for UI: a rectangle placed by anchors (fractions of the parent rectangle),
// a pivot and an offset, in canvas pixels.
#pragma once

#include "engine/core/transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};  // pivot relative to the anchor reference point
    Vector2 sizeDelta{100, 100};     // size minus the size spanned by the anchors

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
};

}  // namespace engine
