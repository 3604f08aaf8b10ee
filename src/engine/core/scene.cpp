/*
 * Gives scene code a static front to World, which holds the scene list and carries out the loads.
 * Names are turned into build indices and both forms of LoadScene check their input before asking
 * for a load, so a bad request is logged and the current scene stays.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // Inactive objects and templates are visited too; the address comparison then keeps only
    // objects of this very Scene.
    World::Get().ForEachSceneObject(true, true, [&](GameObject& go) {
        if (&go.scene() == this && !go.transform().parent())
            roots.push_back(&go);
    });
    return roots;
}

void SceneManager::AddScene(std::string name, Builder builder) {
    World::Get().AddScene(std::move(name), std::move(builder));
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = World::Get().FindScene(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build and cannot be loaded");
        return;
    }
    // This only files a request, so the caller goes on running in the old scene.
    World::Get().RequestLoad(index);
}

void SceneManager::LoadScene(int buildIndex) {
    // With three scenes, indices 0 to 2 pass.
    if (buildIndex < 0 || buildIndex >= World::Get().sceneCount()) {
        Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    World::Get().RequestLoad(buildIndex);
}

Scene& SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return World::Get().sceneCount();
}

Event<Scene&>& SceneManager::sceneLoaded() {
    return World::Get().sceneLoaded();
}

void DontDestroyOnLoad(GameObject& object) {
    // A child cannot be kept apart from its parents, so its root is handed over instead: marking a
    // hand under a player keeps the whole player.
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects; '" + object.name +
                     "' keeps its root '" + root.name + "' instead");
    }
    World::Get().MoveToPersistent(root);
}

}  // namespace engine
