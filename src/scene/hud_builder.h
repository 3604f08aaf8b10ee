// The canvas "Canvas" with the menus and HUD controller `UI`: the main menu (title, level,
// stamina, PlayBTN, the daily-bonus card "7day"), the in-game panel (progress bar, score,
// best, hell HUD, fail and finish screens), the stage label, the swipe hint and the
// message box.
#pragma once

#include "engine/core/game_object.h"
#include "game/mc.h"
#include "meta/ui.h"

namespace scene {

struct Hud {
    meta::UI* ui = nullptr;
    engine::Button* play = nullptr;
    engine::Button* restart = nullptr;
    engine::Button* next = nullptr;
    engine::GameObject* hint = nullptr;
};

// Builds the canvas and wires the ball's screen references.
Hud BuildHud(game::mc& ball);

}  // namespace scene
