// A game-shaped scene for the benchmarks: the game's own platform templates stacked into a
// tower of any height, the game's camera view, a ball that bounces down it for ever and a
// menu canvas of the game's kind. Built without the game's controllers, so a frame times
// the engine under the game's content, whatever the level tables say.
#pragma once

#include "engine/core/transform.h"

namespace bench {

// The game's camera, directional light and physics gravity.
void BuildCameraAndLight();
// `platforms` clones of the game's platform templates (10–16 pieces, coins and walls on
// some), the grades rising down the tower; returns the tower, whose turning carries them.
engine::Transform& BuildTower(int platforms);
// The game's ball over the top platform, put back there once it has fallen out of the tower.
void BuildBall(int platforms);
// Three floating scores over the ball, as world texts.
void BuildScores();
// An event system and a scaled canvas: a title, greetings in three scripts, a button with
// its label and a radially filled badge.
void BuildMenu();

}  // namespace bench
