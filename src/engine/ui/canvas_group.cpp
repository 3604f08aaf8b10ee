/*
 * Reads interactability from the combined state that StateOf gives for an object, and lets clips
 * set alpha by property name.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/ui_walk.h"

namespace engine {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    return StateOf(object).interactable;
}

bool CanvasGroup::SetAnimatedProperty(std::string_view property, float value) {
    if (property != "m_Alpha" && property != "alpha")
        return false;
    alpha = value;
    return true;
}

}  // namespace engine
