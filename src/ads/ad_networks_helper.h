// The ad manager's small services for the units: delayed actions, waiting for the
// internet, remote values, and finding scene objects by type name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "analytics/firebase_remote_config_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/task.h"

namespace ads {

class AdNetworksManager;

class AdNetworksHelper {
public:
    explicit AdNetworksHelper(AdNetworksManager& manager) : manager_(&manager) {}

    bool isInternetConnectionAvailable() const;
    // Runs `a` once a connection is seen, checking every 5 game seconds.
    engine::Coroutine WaitInternetConnection(std::function<void()> a);
    // Runs `a` after `delay` seconds of real time.
    engine::Coroutine ActionDelayed(std::function<void()> a, float delay);
    // 1 s within the first second after the manager's initialization, else 0.01 s.
    engine::Coroutine ActionDelayedMaxDepends(std::function<void()> a);

    template <class T>
    T GetRemote(const std::string& key, T defValue) const {
        return analytics::FirebaseRemoteConfigController::instance()->GetValue<T>(key, defValue);
    }
    bool IsRemoteUpdated() const;
    // Whole seconds since 2017-01-01 00:00:00 UTC.
    static int32_t CurrentTime();

    // The scene object named like the first active component of the type registered under
    // `typeName`; null for an unknown type or when there is none.
    static engine::GameObject* FindSceneObjectOfType(const std::string& typeName);
    template <class T>
    static void RegisterSceneType(const std::string& typeName) {
        SceneTypes()[typeName] = [] {
            return static_cast<engine::Component*>(engine::FindObjectOfType<T>());
        };
    }
    void FindAndProtectMaxSdkCallbacks() const;

private:
    static std::map<std::string, std::function<engine::Component*()>>& SceneTypes();
    static engine::Task WaitInternet(std::function<void()> a);
    static engine::Task DelayedRealtime(std::function<void()> a, float delay);

    AdNetworksManager* manager_;
};

}  // namespace ads
