#include "scene/scene_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "scene/spinner.h"

namespace scene {
namespace {

// Until the game's own objects exist the start scene is a turning tower root.
void BuildGameScene(engine::Scene&) {
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    tower.AddComponent<Spinner>().degreesPerSecond = 45.0f;
}

}  // namespace

void RegisterScenes() { engine::SceneManager::AddScene(kGameSceneName, BuildGameScene); }

}  // namespace scene
