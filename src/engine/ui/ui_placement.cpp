#include "engine/ui/ui_placement.h"

#include "engine/core/game_object.h"

namespace engine {

RectTransform& CreateUiRect(const std::string& name, Transform& parent,
                            const UiPlacement& placement) {
    GameObject& go = GameObject::Create(name, &parent);
    auto& rect = go.AddComponent<RectTransform>();
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetAnchoredPosition(placement.position);
    rect.SetSizeDelta(placement.size);
    rect.SetPivot(placement.pivot);
    return rect;
}

}  // namespace engine
