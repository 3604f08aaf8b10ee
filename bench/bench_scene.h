// A game-shaped scene for the benchmarks, built from engine parts alone so that it stays
// the same whatever the game's own scene becomes: a tower of ring platforms, a ball that
// bounces on it for ever, and a menu canvas of the game's kind.
#pragma once

#include "engine/core/transform.h"

namespace bench {

// `platforms` rings of `sectors` generated pieces round the origin (one sector of each left
// out as the gap), drawn and solid; returns the tower, whose turning carries them.
engine::Transform& BuildTower(int platforms, int sectors);
// A bouncing ball over the top platform, put back there if it falls out of the tower.
void BuildBall(int platforms);
// An event system and a scaled canvas: a title, greetings in three scripts, a button with
// its label and a radially filled badge.
void BuildMenu();

}  // namespace bench
