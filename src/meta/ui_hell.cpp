// The hell-stage box of UI: open from level 20 with the ticket count, and a ticket video.
#include "ads/ad_networks_manager.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"
#include "game/localized.h"
#include "meta/ui.h"

namespace meta {

using game::Base;

void UI::showHellModeBox() {
    if (Base::currentLevel + 1 <= 19) {
        MessageBox(game::Localized("HELLSTAGELIMIT"), "", nullptr);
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
    ads::IAdnetworksManager* manager = ads::AdNetworksManager::Current();
    if (manager && manager->IsRewardedVideoReady(""))
        OpenNOADBox(5);
    else
        MessageBox(game::Localized("ADNOTREADY"), "", nullptr);
}

}  // namespace meta
