// The wallet strip: the player's coins and crowns, its labels listed on the UI so that
// every change of either shows at once.
#pragma once

#include "engine/core/game_object.h"
#include "meta/ui.h"
#include "scene/ui_kit.h"

namespace scene {

// A strip named `name` at `place` under `parent`, its labels added to `UI.coinCounts` and
// `UI.crownCounts`.
engine::GameObject& BuildWallet(const std::string& name, engine::Transform& parent,
                                const ui_kit::Place& place, meta::UI& ui);

}  // namespace scene
