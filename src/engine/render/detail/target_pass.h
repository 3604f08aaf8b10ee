// Draws the cameras whose render texture was requested into a framebuffer of the texture's
// size and reads the pixels back into it.
#pragma once

#include <cstdint>

namespace engine::render {
struct FrameStats;
namespace detail {
class ScenePass;

void DrawRequestedTargets(ScenePass& pass, int64_t frame, FrameStats& stats);

}  // namespace detail
}  // namespace engine::render
