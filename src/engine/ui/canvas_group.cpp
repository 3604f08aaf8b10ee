#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    // Upwards from the object, stopping at the first answer: every selectable asks each
    // frame, and the masks a full UI state would work out play no part in it.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool allow = true;
        bool startsAfresh = false;
        t->gameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (!group.enabled())
                return;
            if (group.ignoreParentGroups) {
                allow = true;
                startsAfresh = true;
            }
            allow = allow && group.interactable;
        });
        if (!allow || startsAfresh)
            return allow;
    }
    return true;
}

bool CanvasGroup::SetAnimatedProperty(std::string_view property, float value) {
    if (property != "m_Alpha" && property != "alpha")
        return false;
    alpha = value;
    return true;
}

}  // namespace engine
