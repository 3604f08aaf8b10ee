// The scene's particle effects, all in the style of the break-apart burst: the burst kit
// the ball's effects share, and the scene's effect lists of `mc` (pickups, the end of a
// run, the scenery for the level type, the occasional bounce effect).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/particle_system.h"
#include "game/mc.h"

namespace scene {

struct BurstSpec {
    int count;
    float speed, size, lifetime;
    engine::Color color;
};

// One burst at the start of a cycle, falling a little and fading out.
engine::ParticleSystem& AddBurst(engine::GameObject& go, const BurstSpec& b);
engine::GameObject& BurstTemplate(const char* name, const BurstSpec& b);

// Fills `wScenceEffect`, `endScenceEffect`, `frontScenceEffect` and `randomScenceEffect`;
// the scenery hangs in front of `camera`, so it stays in view as the camera goes down.
void BuildSceneEffects(game::mc& ball, engine::Transform& camera);

}  // namespace scene
