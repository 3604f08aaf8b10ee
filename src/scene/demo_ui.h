// The demonstration canvas over the tower: a title, greetings in Latin, Cyrillic and CJK
// script, a tap counter with its button and a filled badge image.
#pragma once

#include "engine/core/game_object.h"

namespace scene {

inline constexpr const char* kDemoButtonName = "PlayButton";

// Builds the event system and the canvas; returns the canvas object.
engine::GameObject& BuildDemoUi();

}  // namespace scene
