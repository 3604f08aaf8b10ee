/*
 * Keeps the check mark's enabled state in step with the toggle's value, at start and after each
 * change.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    // Listeners run after the check mark is updated.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.get())
        check->SetEnabled(isOn_);
}

}  // namespace engine
