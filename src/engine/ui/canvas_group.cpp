#include "engine/ui/canvas_group.h"

#include "engine/ui/ui_walk.h"

namespace engine {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    return StateOf(object).interactable;
}

}  // namespace engine
