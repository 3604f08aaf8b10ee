/*
 * Remembers whether the pointer holds the control and, in each LateUpdate, writes the matching
 * tint to the target graphic, so a change in a canvas group above needs no notification.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() &&
           CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    Graphic* target = targetGraphic.get();
    if (!target)
        return;
    if (!IsInteractable()) {
        target->stateTint = colors.disabledColor;
    } else {
        target->stateTint = pressed_ ? colors.pressedColor : colors.normalColor;
    }
}

void Selectable::OnDisable() {
    // Forgets the press, so the control does not come back looking held.
    pressed_ = false;
    if (Graphic* target = targetGraphic.get())
        target->stateTint = colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    // A press that begins while the control is not interactable is not remembered.
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pressed_ = false;
}

}  // namespace engine
