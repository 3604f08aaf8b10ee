// The ball: its body and collider, the controller `mc`, the skin models ("SkinsList")
// with their nine effect slots, sounds, splashes and the floating score texts.
#pragma once

#include "game/mc.h"
#include "scene/look.h"

namespace scene {

game::mc& BuildBall(const Look& look);

}  // namespace scene
