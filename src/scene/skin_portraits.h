// The skins' portraits: each skin's ball model, lit, in a studio far from the tower, seen by
// its own camera drawing into a render texture that UI images show.
#pragma once

#include <vector>

#include "engine/render/render_texture.h"
#include "game/mc.h"

namespace scene {

// Studio objects sit on this layer; only the studio cameras draw it.
inline constexpr int kPortraitLayer = 8;

// Builds the studio for the skins under the ball's "SkinsList" and returns the textures,
// entry k for skin k. Each texture is made once per process (headless it keeps the skin's
// plain colour) and drawn once when made; the skin page asks again when it opens.
std::vector<engine::Ref<engine::RenderTexture>> BuildSkinPortraits(game::mc& ball);

}  // namespace scene
