#include "engine/ui/rect_transform.h"

namespace engine {

Vector2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    if (horizontal) {
        sizeDelta.x = size;
    } else {
        sizeDelta.y = size;
    }
}

}  // namespace engine
