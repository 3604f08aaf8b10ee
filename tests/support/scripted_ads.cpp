/*
 * Puts the scripted controller in the place where the game looks for its ads, and ends the waiting
 * videos in the order they were shown.
 */
#include "support/scripted_ads.h"

#include "ads/ad_networks_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/scene.h"

namespace spindrop::test {

ScriptedAds& ScriptedAds::Register() {
    ads::IAdnetworksManager* current = ads::AdNetworksManager::Current();
    // A repeated call returns the same controller, with its flags and waiting videos untouched.
    if (auto* registered = dynamic_cast<ScriptedAds*>(current))
        return *registered;
    // The scene's main controller (the daily caps) gives way: only one may be registered.
    if (current && current != ads::AdNetworksManager::instance())
        engine::DestroyImmediate(current->gameObject());
    auto& object = engine::GameObject::Create("ScriptedAds");
    engine::DontDestroyOnLoad(object);
    auto& controller = object.AddComponent<ScriptedAds>();
    ads::AdNetworksManager::Current(&controller);
    return controller;
}

bool ScriptedAds::Finish(bool rewarded) {
    if (videos.empty())
        return false;
    // The callback leaves the list before it runs, because it may show another video and so append
    // to the list.
    ads::ActionBool callback = std::move(videos.front());
    videos.erase(videos.begin());
    if (callback)
        callback(rewarded);
    return true;
}

}  // namespace spindrop::test
