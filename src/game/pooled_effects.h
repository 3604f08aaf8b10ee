// Effects and bounce marks lent from bounded pools (`engine::ObjectPool`), so a ball
// bouncing for hours on the menu keeps a flat object count and clones nothing once warm.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

inline constexpr int kEffectPoolSize = 12;  // copies of one effect playing at once
inline constexpr int kMaxDecals = 32;       // bounce marks in a scene; the oldest is reused
// Copies of each effect of play made with the scene, so its first bounces and wins clone
// nothing; a pool makes the rest of its copies when more play at once.
inline constexpr int kEffectsMadeAtStart = 4;
// A streak smashes a platform every few frames and collects the coin over each gap, each
// with a burst that plays for a second: those two effects get a full pool with the scene.
inline constexpr int kStreakEffectsMadeAtStart = kEffectPoolSize;
// Bounce marks a piece has room for from its build, so a mark laid in play takes no list.
inline constexpr int kMarksPerPiece = 4;

// Lends a copy of `effect` and plays its particle systems from the start; it goes back to
// its pool once they have played out.
engine::GameObject& PlayPooled(engine::GameObject& effect, const engine::Vector3& position,
                               const engine::Quaternion& rotation, engine::Transform* parent);
// The same at the effect's own local pose under `parent`.
engine::GameObject& PlayPooled(engine::GameObject& effect, engine::Transform& parent);

// Makes idle copies of `effect` until `count` are in its pool.
void FillPool(engine::GameObject& effect, int count);

// Lends a bounce mark; it stays until the pool reuses it or its piece is hidden.
engine::GameObject& PlaceMark(engine::GameObject& mark, const engine::Vector3& position,
                              engine::Transform& piece);

}  // namespace game
