// The meta-game's screens: the gift page of the second box, the hell box with its stage
// list and ticket video, the advertisement box's close control, the fail screen's revive
// offer and the daily chance-to-get-revive offer on the main menu.
#pragma once

#include "engine/core/game_object.h"
#include "game/mc.h"
#include "meta/ui.h"

namespace scene {

// The gift page ("GiftPage") under the second box, its skin pictures the skins' portraits
// in `UI.icons`. Registers the gift table on the UI object and sets `UI._giftShop`,
// `UI.UIIMGS`.
engine::GameObject& BuildGiftPage(engine::GameObject& box, meta::UI& ui);
// The hell box ("hellModeBox") on the canvas.
void BuildHellBox(engine::Transform& canvas, meta::UI& ui);
// The advertisement box's close control, the revive offer on the fail screen
// ("reviveRoom") and the daily offer beside "7day".
void BuildOffers(meta::UI& ui, game::mc& ball);

}  // namespace scene
