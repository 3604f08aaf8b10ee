#include "analytics/firebase_remote_config_controller.h"

#include "analytics/firebase_initializer.h"
#include "platform/service.h"

namespace analytics {

void FirebaseRemoteConfigController::AddDefault(const std::string& key,
                                                platform::ConfigDefault value) {
    if (!defaults.emplace(key, std::move(value)).second)
        return;
    platform::Service<platform::IRemoteConfig>::Get().SetDefaultsAsync(defaults);
}

void FirebaseRemoteConfigController::ExecuteWhenInited(std::function<void()> a) {
    if (_isUpdated) {
        a();
        return;
    }
    _waitInitTasks.push_back(std::move(a));
}

void FirebaseRemoteConfigController::Update() {
    if (!_isFetchStarted && FirebaseInitializer::instance()->isFirebaseInitialized()) {
        _isFetchStarted = true;
        auto& sdk = platform::Service<platform::IRemoteConfig>::Get();
        sdk.FetchAsync({}, [&sdk, flag = _isFetched](platform::TaskOutcome) {
            if (sdk.info().lastFetchStatus != platform::LastFetchStatus::Success)
                return;
            sdk.ActivateAsync();
            flag->store(true);
        });
    }
    if (_isFetched->load())
        OnDataLoaded();
}

void FirebaseRemoteConfigController::OnDataLoaded() {
    if (_isUpdated)
        return;
    _isUpdated = true;
    onUpdated.Invoke();
    for (auto& task : std::exchange(_waitInitTasks, {}))
        task();
}

}  // namespace analytics
