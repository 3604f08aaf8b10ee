// Interim: typed reads of remote configuration with registered defaults, one fetch once
// Firebase is ready, and the update announcement, until the full controller lands.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "foundation/singleton_component.h"
#include "platform/firebase.h"
#include "platform/service.h"

namespace analytics {

class FirebaseRemoteConfigController
    : public foundation::SingletonComponent<FirebaseRemoteConfigController> {
public:
    engine::Event<> onUpdated;  // main thread, once, after the first successful fetch

    bool isUpdated() const { return _isUpdated; }

    template <class T>
    T GetValue(const std::string& key, T defValue);
    void AddDefault(const std::string& key, platform::ConfigDefault value);
    void ExecuteWhenInited(std::function<void()> a);

    void Update() override;

private:
    // Raises onUpdated, then runs the waiting tasks.
    void OnDataLoaded();

    bool _isFetchStarted = false;
    // Set by the SDK's continuation thread; shared, so a late one outlives this component.
    std::shared_ptr<std::atomic<bool>> _isFetched = std::make_shared<std::atomic<bool>>(false);
    bool _isUpdated = false;
    std::map<std::string, platform::ConfigDefault> defaults;
    std::vector<std::function<void()>> _waitInitTasks;
};

template <class T>
T FirebaseRemoteConfigController::GetValue(const std::string& key, T defValue) {
    auto& sdk = platform::Service<platform::IRemoteConfig>::Get();
    if (!sdk.Keys().contains(key))
        return defValue;
    const platform::ConfigValue value = sdk.GetValue(key);
    if constexpr (std::is_same_v<T, bool>) {
        return value.BooleanValue();
    } else if constexpr (std::is_same_v<T, int>) {
        try {
            return std::stoi(value.StringValue());
        } catch (const std::exception&) {
            return 0;
        }
    } else if constexpr (std::is_same_v<T, float>) {
        std::string text = value.StringValue();
        std::replace(text.begin(), text.end(), ',', '.');
        try {
            return std::stof(text);
        } catch (const std::exception&) {
            return 0.0f;
        }
    } else {
        static_assert(std::is_same_v<T, std::string>, "interim reads: bool, int, float, string");
        return value.StringValue();
    }
}

}  // namespace analytics
