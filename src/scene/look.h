// The shared materials of the scene and the colour scheme object ("colorScheme") with its
// sixteen themes and ten colour sets.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "meta/color_manager.h"

namespace scene {

struct Look {
    std::shared_ptr<engine::Material> platform, deadly, pole, ball, ballTransp, ballSuper, trail,
        trailGlobal, background, finish, smashed, decal, shield, pickup, coin, crown, decoration;
    // The bright band along a deadly piece's outer edge: danger told by shape, not by hue.
    std::shared_ptr<engine::Material> deadlyEdge;
};

std::shared_ptr<engine::Material> Lit(engine::Color color, float shininess = 0.3f);
std::shared_ptr<engine::Material> Unlit(engine::Color color, bool transparent = false);

Look MakeLook();

// Builds "colorScheme": the theme chooser, the themes and the colour manager.
meta::colorManager& BuildColorScheme(const Look& look);

}  // namespace scene
