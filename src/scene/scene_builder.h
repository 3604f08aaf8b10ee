// The authored scenes, built in code.
#pragma once

namespace scene {

inline constexpr const char* kGameSceneName = "Game";

// Registers every scene with the engine; the first registered is the start scene.
void RegisterScenes();

}  // namespace scene
