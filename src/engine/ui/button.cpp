/*
 * Sends pointer clicks and presses made by code through one interactable check.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    Press();
}

void Button::Press() {
    if (IsInteractable())
        onClick.Invoke();
}

}  // namespace engine
