/*
 * Hides the images and texts on an object and below it, first at Start and then at every later
 * enable, unless the type is HEARTS.
 */
#include "foundation/safe_disabler.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace foundation {
namespace {

void Hide(engine::Graphic& graphic) {
    graphic.SetEnabled(false);
    // Alpha and touch flag are changed besides the enabled state, so a graphic that is merely
    // enabled again stays invisible and lets touches through.
    graphic.color.a = 0;
    graphic.raycastTarget = false;
}

}  // namespace

void SafeDisabler::Start() {
    isStarted = true;
    Handle();
}

void SafeDisabler::OnEnable() {
    if (isStarted)
        Handle();
}

void SafeDisabler::Handle() {
    if (type == DisablerType::HEARTS)
        return;
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true)) {
        Hide(*image);
    }
    for (engine::Text* text : gameObject().GetComponentsInChildren<engine::Text>(true)) {
        Hide(*text);
    }
}

}  // namespace foundation
