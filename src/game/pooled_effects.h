// Effects and bounce marks lent from bounded pools (`engine::ObjectPool`), so a ball
// bouncing for hours on the menu keeps a flat object count and clones nothing once warm.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

inline constexpr int kEffectPoolSize = 12;  // copies of one effect playing at once
inline constexpr int kMaxDecals = 32;       // bounce marks in a scene; the oldest is reused

// Lends a copy of `effect` and plays its particle systems from the start; it goes back to
// its pool once they have played out.
engine::GameObject& PlayPooled(engine::GameObject& effect, const engine::Vector3& position,
                               const engine::Quaternion& rotation, engine::Transform* parent);
// The same at the effect's own local pose under `parent`.
engine::GameObject& PlayPooled(engine::GameObject& effect, engine::Transform& parent);

// Lends a bounce mark; it stays until the pool reuses it or its piece is hidden.
engine::GameObject& PlaceMark(engine::GameObject& mark, const engine::Vector3& position,
                              engine::Transform& piece);

}  // namespace game
