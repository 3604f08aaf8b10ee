// The templates of the tower: six pools of ring platforms by grade (pieces with a gap,
// deadly ones by grade, a coin or crown over the gap, decorations on some), the first
// platform, the finish, the pole segment and the pickups.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "scene/look.h"

namespace scene {

struct TowerTemplates {
    std::vector<engine::Ref<engine::GameObject>> pools[6];  // grades 1 … 6
    engine::Ref<engine::GameObject> finish, boost, flash, pumpin, poleSegment;
};

TowerTemplates BuildTowerTemplates(const Look& look);

// The scene-placed first platform under `parent`: easy, its gap away from the ball.
engine::GameObject& BuildFirstPlatform(const Look& look, engine::Transform& parent);

}  // namespace scene
