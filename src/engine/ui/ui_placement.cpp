/*
 * Copies a UiPlacement into a RectTransform, and creates child objects that start out placed that
 * way.
 */
#include "engine/ui/ui_placement.h"

#include "engine/core/game_object.h"

namespace engine {

void Place(RectTransform& rect, const UiPlacement& placement) {
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetAnchoredPosition(placement.position);
    rect.SetSizeDelta(placement.size);
    rect.SetPivot(placement.pivot);
}

RectTransform& CreateUiRect(const std::string& name, Transform& parent,
                            const UiPlacement& placement) {
    // The object gets its parent at creation, so the anchors are set on a rectangle already under
    // it.
    GameObject& go = GameObject::Create(name, &parent);
    auto& rect = go.AddComponent<RectTransform>();
    Place(rect, placement);
    return rect;
}

}  // namespace engine
