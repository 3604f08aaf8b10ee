// Remote configuration for the whole game: default values registered with the SDK once
// Firebase is ready, one fetch per launch, and typed reads that answer the registered
// default (or the reader's own) until fetched values are active.
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "analytics/firebase_initializer.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "foundation/singleton_component.h"
#include "platform/firebase.h"

namespace analytics {

struct FirebaseRemoteDefaultData {
    std::string key;
    std::string value;
};

// Runs `action` after the first fetch when the key's remote text equals `valueCheck`.
struct OnInitAction {
    std::string key;
    std::string valueCheck;
    engine::Event<> action;
};

// The value types GetValue reads.
template <class T>
concept RemoteValue =
    std::same_as<T, std::string> || std::same_as<T, int64_t> || std::same_as<T, double> ||
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float>;

class FirebaseRemoteConfigController final
    : public foundation::SingletonComponent<FirebaseRemoteConfigController> {
public:
    static constexpr const char* KEY_REWARDED_COUNT = "rewarded_count_1";
    static constexpr const char* KEY_SESSION_LEGTH_TO_INVOKE_BONUS =
        "sessionLenghtToInvokeBonusMessage";
    static constexpr const char* KEY_IS_PART_OF_BONUS_EXPERIMENT = "isPartOfBonusExperiment";

    FirebaseRemoteConfigController() = default;
    // A copy keeps the scene settings and starts with nothing registered or fetched.
    FirebaseRemoteConfigController(const FirebaseRemoteConfigController& other);

    void Start() override;
    void OnDestroy() override;

    // The key's value as T while the SDK knows the key (registered or fetched), else
    // `defValue`. int and float read 0 from a text that is not a number; bool, int64_t and
    // double log a text of another type and answer `defValue`.
    template <RemoteValue T>
    T GetValue(const std::string& key, T defValue);
    // The key's text while the SDK knows the key, else nullopt: for readers that tell an
    // absent key from an empty text.
    std::optional<std::string> GetValue(const std::string& key);

    // Registers a default unless the key has one; the first value stays.
    void AddDefault(const std::string& key, platform::ConfigDefault value);
    // Runs `a` now if the first fetch has been delivered, else queues it to run after
    // `onUpdated`, in the order of the calls.
    void ExecuteWhenInited(std::function<void()> a);

    // Raised once on the main thread after the first successful fetch is active.
    engine::Event<> onUpdated;
    // Whether the first successful fetch is active.
    bool isUpdated() const;

    // Scene settings.
    std::vector<FirebaseRemoteDefaultData> defaultData;
    std::vector<OnInitAction> onUpdatedAct;
    bool _isLog = false;

private:
    // What SDK threads touch; shared with their continuations so it outlives this object.
    struct Core {
        std::mutex mutex;  // guards defaults and each hand-over of them to the SDK
        std::map<std::string, platform::ConfigDefault> defaults;
        std::atomic<bool> _isUpdated{false};
        bool isLog = false;
        std::vector<FirebaseRemoteDefaultData> defaultData;
    };

    static void InitializeFirebase(const std::shared_ptr<Core>& core);
    static void AddDefault(Core& core, const std::string& key, platform::ConfigDefault value);
    static void FetchDataAsync(const std::shared_ptr<Core>& core);
    static void FetchComplete(const std::shared_ptr<Core>& core, platform::TaskOutcome outcome);
    static void OnDataLoaded(Core& core);
    static void Log(const Core& core, const std::string& message);
    static void LogGetValue(const Core& core, const std::string& key);
    engine::Task WaitInit();
    void CallOnFetched();
    void RunWaitingTasks();

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
    std::unique_ptr<std::deque<std::function<void()>>> _waitInitTasks;  // made on first use
    bool delivered_ = false;  // WaitInit has raised onUpdated
    engine::Ref<FirebaseInitializer> initializer_;
    FirebaseAnnouncement::Token firebaseThreadToken_ = 0;
};

template <>
std::string FirebaseRemoteConfigController::GetValue(const std::string&, std::string);
template <>
int64_t FirebaseRemoteConfigController::GetValue(const std::string&, int64_t);
template <>
double FirebaseRemoteConfigController::GetValue(const std::string&, double);
template <>
bool FirebaseRemoteConfigController::GetValue(const std::string&, bool);
template <>
int FirebaseRemoteConfigController::GetValue(const std::string&, int);
template <>
float FirebaseRemoteConfigController::GetValue(const std::string&, float);

}  // namespace analytics
