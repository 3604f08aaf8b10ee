#include "scene/scene_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "scene/demo_ball.h"
#include "scene/demo_tower.h"
#include "scene/demo_ui.h"
#include "scene/service_objects.h"

namespace scene {
namespace {

void BuildCameraAndLight() {
    engine::GameObject& camera = engine::GameObject::Create("MainCamera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 3.5f, -9.0f});
    camera.transform().SetEulerAngles({18, 0, 0});
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 55;
    view.backgroundColor = {0.12f, 0.14f, 0.2f, 1};

    engine::GameObject& sun = engine::GameObject::Create("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>().intensity = 0.9f;
    engine::RenderSettings::ambientLight = {0.35f, 0.35f, 0.4f, 1};
}

// Until the game's own objects exist the start scene is a demonstration of the engine.
void BuildGameScene(engine::Scene&) {
    BuildCameraAndLight();
    const DemoTowerSettings tower;
    BuildDemoTower(tower);
    BuildDemoBall(tower.innerRadius, tower.outerRadius,
                  float(tower.platforms) * tower.platformSpacing);
    BuildDemoUi();
    BuildServiceObjects();
}

}  // namespace

void RegisterScenes() {
    engine::SceneManager::AddScene(kGameSceneName, BuildGameScene);
}

}  // namespace scene
