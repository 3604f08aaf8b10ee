/*
 * Creates three game objects, each with one component, for starting Firebase, its Remote Config
 * and native popups. No reference is returned or stored, so other code has to reach these services
 * by its own means.
 */
#include "scene/service_objects.h"

#include "analytics/firebase_initializer.h"
#include "analytics/firebase_remote_config_controller.h"
#include "engine/core/game_object.h"
#include "prompts/mobile_native_popups_controller.h"

namespace scene {

void BuildServiceObjects() {
    engine::GameObject::Create("FirebaseInitializer")
        .AddComponent<analytics::FirebaseInitializer>();
    // No scene defaults or value-triggered actions: the callers register their own.
    auto& remoteConfig = engine::GameObject::Create("FirebaseRemoteConfigController")
                             .AddComponent<analytics::FirebaseRemoteConfigController>();
    remoteConfig._isLog = true;
    engine::GameObject::Create("MobileNativePopupsController")
        .AddComponent<prompts::MobileNativePopupsController>();
}

}  // namespace scene
