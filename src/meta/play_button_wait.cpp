/*
 * Polls the start-up gate every frame and rewrites the button and its label only when the answer
 * differs from what is shown.
 */
#include "meta/play_button_wait.h"

#include "consent/vpn_checker_controller.h"
#include "engine/core/game_object.h"
#include "game/localized.h"

namespace meta {

bool PlayButtonWait::GateOpen() {
    const consent::VpnCheckerController* gate = consent::VpnCheckerController::instance();
    return !gate || (gate->isTestPassed() && !(gate->_panel && gate->_panel->activeSelf()));
}

void PlayButtonWait::Start() {
    // Must be read before Show, which may replace the label with the waiting text and needs this
    // copy to restore it.
    if (label)
        liveText_ = label->text;
    Show(GateOpen());
}

void PlayButtonWait::Update() {
    const bool open = GateOpen();
    if (int(open) != shownOpen_)
        Show(open);
}

void PlayButtonWait::Show(bool open) {
    shownOpen_ = int(open);
    if (button)
        button->interactable = open;
    if (label)
        label->text = open ? liveText_ : game::Localized("PLAY_WAIT");
}

}  // namespace meta
