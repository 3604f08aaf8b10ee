// The hell-stage box of UI: open from level 20 with the ticket count, and a ticket video.
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "meta/menu_kit.h"
#include "meta/ui.h"

namespace meta {

using game::Base;

void UI::showHellModeBox() {
    if (Base::currentLevel + 1 <= 19) {
        ShowNotice("HELLSTAGELIMIT");
        return;
    }
    Base::currentTickets = Base::SavedAmount("currentTickets", 3);
    if (hellTickets)
        hellTickets->text = "x" + std::to_string(Base::currentTickets);
    SetShown(hellModeBox, true);
    SetShown(clickProtection, true);
}

void UI::closeHellModeBox() {
    SetShown(hellModeBox, false);
    SetShown(clickProtection, false);
}

void UI::seeADGetTickets() {
    if (RewardedVideoReady())
        OpenNOADBox(5);
    else
        ShowNotice("ADNOTREADY");
}

}  // namespace meta
