// A pressable control: its listeners run when the pointer is released over the button it
// went down on, while the button is interactable.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Runs the listeners as a click would, when interactable.
    void Press();
};

}  // namespace engine
