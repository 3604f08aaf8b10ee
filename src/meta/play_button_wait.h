// The Play button while the start-up gate (consent, then the VPN check) runs: a tap then
// lands on the gate's overlay, so the button shows that it waits and takes no tap; it goes
// live once the gate has passed and its overlay is gone. Not interactable, the button takes
// its disabled tint.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace meta {

class PlayButtonWait : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // scene-set, with its label
    engine::Ref<engine::Text> label;

    void Start() override;
    void Update() override;

    // The VPN gate has passed and its overlay has faded out (no gate: open).
    static bool GateOpen();

private:
    void Show(bool open);

    std::string liveText_;
    int shownOpen_ = -1;  // what the button shows: -1 before the first frame
};

}  // namespace meta
