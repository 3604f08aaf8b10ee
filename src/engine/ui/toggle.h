// An on/off control: a click flips `isOn`, shows or hides its `graphic` (the check mark)
// and tells the listeners the new value.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace engine
