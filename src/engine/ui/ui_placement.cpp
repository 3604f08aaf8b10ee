/*
 * Creates a game object under a parent, adds a RectTransform and copies the placement into it,
 * returning that component so the caller can adjust it further.
 */
#include "engine/ui/ui_placement.h"

#include "engine/core/game_object.h"

namespace engine {

RectTransform& CreateUiRect(const std::string& name, Transform& parent,
                            const UiPlacement& placement) {
    GameObject& go = GameObject::Create(name, &parent);
    auto& rect = go.AddComponent<RectTransform>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.anchoredPosition = placement.position;
    rect.sizeDelta = placement.size;
    rect.pivot = placement.pivot;
    return rect;
}

}  // namespace engine
