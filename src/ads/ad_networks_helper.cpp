/*
 * Starts the ad layer's delayed work as coroutines on the manager and answers its queries about
 * connection, remote config, time and scene objects. The delaying calls wrap static tasks that own
 * their callback by value, so the caller's copy may go away while a wait runs. Scene lookups read
 * a table filled through RegisterSceneType, so a type must be registered before its name is
 * searched.
 */
#include "ads/ad_networks_helper.h"

#include "ads/ad_networks_manager.h"
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/time.h"

namespace ads {

bool AdNetworksHelper::isInternetConnectionAvailable() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

engine::Coroutine AdNetworksHelper::WaitInternetConnection(std::function<void()> a) {
    return manager_->StartCoroutine(WaitInternet(std::move(a)));
}

engine::Task AdNetworksHelper::WaitInternet(std::function<void()> a) {
    // Checked before the first wait, so with a connection present `a` runs without the 5 s delay.
    while (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        co_await engine::WaitForSeconds{5.0f};
    a();
}

engine::Coroutine AdNetworksHelper::ActionDelayed(std::function<void()> a, float delay) {
    return manager_->StartCoroutine(DelayedRealtime(std::move(a), delay));
}

engine::Task AdNetworksHelper::DelayedRealtime(std::function<void()> a, float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    if (a)
        a();
}

engine::Coroutine AdNetworksHelper::ActionDelayedMaxDepends(std::function<void()> a) {
    // Before initialization initTime() is 0, so the engine clock itself is compared. With
    // initTime() at 10.0, a call at 10.4 waits 1 s and one at 11.5 waits 0.01 s.
    const bool justStarted = engine::Time::time() - manager_->initTime() < 1.0;
    return ActionDelayed(std::move(a), justStarted ? 1.0f : 0.01f);
}

bool AdNetworksHelper::IsRemoteUpdated() const {
    return analytics::FirebaseRemoteConfigController::instance()->isUpdated();
}

int32_t AdNetworksHelper::CurrentTime() {
    const engine::DateTime epoch(2017, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    const double seconds = (engine::DateTime::UtcNow() - epoch).TotalSeconds();
    // Truncated: 86401.9 becomes 86401. Going through int64_t keeps the double's conversion
    // defined past the int32_t range, which ends in 2085.
    return int32_t(int64_t(seconds));
}

std::map<std::string, std::function<engine::Component*()>>& AdNetworksHelper::SceneTypes() {
    static std::map<std::string, std::function<engine::Component*()>> types;
    return types;
}

engine::GameObject* AdNetworksHelper::FindSceneObjectOfType(const std::string& typeName) {
    const auto found = SceneTypes().find(typeName);
    if (found == SceneTypes().end())
        return nullptr;
    engine::Component* component = found->second();
    return component ? engine::GameObject::Find(component->gameObject().name) : nullptr;
}

void AdNetworksHelper::FindAndProtectMaxSdkCallbacks() const {
    if (engine::GameObject* callbacks = engine::GameObject::Find("MaxSdkCallbacks"))
        callbacks->transform().SetParent(&manager_->transform());
}

}  // namespace ads
