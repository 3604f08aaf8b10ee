/*
 * Registers defaults, fetches remote values and reports the result to the main thread. Once
 * Firebase is ready, InitializeFirebase hands over the defaults and starts the fetch;
 * FetchComplete activates the values and OnDataLoaded sets _isUpdated. The WaitInit coroutine
 * polls that flag, then raises the scene actions, onUpdated and the queued tasks in that order.
 * The SDK-side steps are static and work on the shared Core, while the task queue and delivered_
 * stay with the component and have no lock, so they belong to the main thread.
 */
#include "analytics/firebase_remote_config_controller.h"

#include <exception>
#include <optional>

#include "analytics/remote_value_parsing.h"
#include "foundation/debug.h"
#include "platform/service.h"

namespace analytics {
namespace {

constexpr const char* kLogPrefix = "### [FirebaseRemote]: ";

platform::IRemoteConfig& RemoteConfig() {
    return platform::Service<platform::IRemoteConfig>::Get();
}

// The SDK's value of a key it knows; nullopt when it knows none.
std::optional<platform::ConfigValue> KnownValue(const std::string& key) {
    platform::IRemoteConfig& config = RemoteConfig();
    // Asking first lets callers tell an unknown key from one whose text is empty.
    if (!config.HasKey(key))
        return std::nullopt;
    return config.GetValue(key);
}

// A reading that throws on a text of another type answers the caller's default.
template <class T, class Reading>
T ReadOrDefault(const std::string& key, T defValue, Reading reading) {
    // The default answers in two cases: the key is unknown, or the reading throws
    // ConfigFormatError. Other exceptions pass through to the caller.
    const auto value = KnownValue(key);
    if (!value)
        return defValue;
    try {
        return reading(*value);
    } catch (const platform::ConfigFormatError& e) {
        foundation::Debug::Log(std::string(kLogPrefix) + "GetValue " + key + ": " + e.what() +
                               "; the default answers");
        return defValue;
    }
}

}  // namespace

// Members left out here, among them core_, the task queue, delivered_ and the token, take their
// default initializers, so the copy shares no state with the source. Listeners of onUpdated are
// not copied either.
FirebaseRemoteConfigController::FirebaseRemoteConfigController(
    const FirebaseRemoteConfigController& other)
    : SingletonComponent(other),
      defaultData(other.defaultData),
      onUpdatedAct(other.onUpdatedAct),
      _isLog(other._isLog) {}

void FirebaseRemoteConfigController::Start() {
    // Made here, on the main thread, before the SDK's threads reach for it.
    RemoteConfig();
    // These two fields are plain, not atomic, and InitializeFirebase may read them on the SDK's
    // thread. They must be filled before the handler is added below.
    core_->isLog = _isLog;
    core_->defaultData = defaultData;
    initializer_ = FirebaseInitializer::instance();
    if (initializer_) {
        // Runs at once when readiness was announced before this start.
        firebaseThreadToken_ = initializer_->onFirebaseInitializedFirebaseThread().add(
            [core = core_] { InitializeFirebase(core); });
    }
    StartCoroutine(WaitInit());
}

void FirebaseRemoteConfigController::OnDestroy() {
    // Token 0 means the handler already ran inside add, or was not added at all, so there is
    // nothing to withdraw.
    if (initializer_ && firebaseThreadToken_ != 0)
        initializer_->onFirebaseInitializedFirebaseThread().remove(firebaseThreadToken_);
    SingletonComponent::OnDestroy();
}

bool FirebaseRemoteConfigController::isUpdated() const {
    return core_->_isUpdated.load();
}

void FirebaseRemoteConfigController::AddDefault(const std::string& key,
                                                platform::ConfigDefault value) {
    // The static overload does the work, so that InitializeFirebase can register defaults without
    // the component.
    AddDefault(*core_, key, std::move(value));
}

void FirebaseRemoteConfigController::AddDefault(Core& core, const std::string& key,
                                                platform::ConfigDefault value) {
    // Held over the hand-over, so the SDK always ends with the newest whole set.
    std::lock_guard lock(core.mutex);
    // A key that already has a default returns here, without a new hand-over to the SDK.
    if (!core.defaults.emplace(key, std::move(value)).second)
        return;
    RemoteConfig().SetDefaultsAsync(core.defaults);
}

void FirebaseRemoteConfigController::ExecuteWhenInited(std::function<void()> a) {
    // Tests delivered_ and not isUpdated(): between activation and delivery a new task must still
    // queue behind the earlier ones. A task run here throws to its caller, while an exception from
    // a queued task is logged.
    if (delivered_) {
        a();
        return;
    }
    if (!_waitInitTasks)
        _waitInitTasks = std::make_unique<std::deque<std::function<void()>>>();
    _waitInitTasks->push_back(std::move(a));
}

void FirebaseRemoteConfigController::Log(const Core& core, const std::string& message) {
    if (core.isLog)
        foundation::Debug::Log(kLogPrefix + message);
}

// Read every frame by the ad caps: the line is built in a buffer that keeps its storage.
void FirebaseRemoteConfigController::LogGetValue(const Core& core, const std::string& key) {
    if (!core.isLog)
        return;
    // One buffer for each thread, so readers on different threads do not overwrite each other's
    // line.
    thread_local std::string line;
    line.assign(kLogPrefix).append("### getvalue ").append(key);
    foundation::Debug::Log(line);
}

void FirebaseRemoteConfigController::InitializeFirebase(const std::shared_ptr<Core>& core) {
    Log(*core, "InitializeFirebase");
    // Scene defaults go in before the built-in ones and therefore win. A scene entry of "5" for
    // KEY_REWARDED_COUNT stays, and the emplace of "2" below does nothing.
    for (const FirebaseRemoteDefaultData& entry : core->defaultData) {
        Log(*core, "Add Def " + entry.key + " " + entry.value);
        AddDefault(*core, entry.key, entry.value);
    }
    {
        // Adds the three built-in defaults under one lock with a single hand-over. Calling
        // AddDefault inside this block would lock the same non-recursive mutex again.
        std::lock_guard lock(core->mutex);
        core->defaults.emplace(KEY_REWARDED_COUNT, std::string("2"));
        core->defaults.emplace(KEY_SESSION_LEGTH_TO_INVOKE_BONUS, std::string("10"));
        core->defaults.emplace(KEY_IS_PART_OF_BONUS_EXPERIMENT, false);
        RemoteConfig().SetDefaultsAsync(core->defaults);
    }
    Log(*core, "RemoteConfig configured and ready!");
    FetchDataAsync(core);
}

void FirebaseRemoteConfigController::FetchDataAsync(const std::shared_ptr<Core>& core) {
    Log(*core, "Fetching data...");
    // The callback holds the Core, so a fetch that ends after the component is destroyed still has
    // valid state to write to.
    RemoteConfig().FetchAsync(engine::TimeSpan{}, [core](platform::TaskOutcome outcome) {
        FetchComplete(core, outcome);
    });
}

void FirebaseRemoteConfigController::FetchComplete(const std::shared_ptr<Core>& core,
                                                   platform::TaskOutcome outcome) {
    // The task's outcome is only logged; what happens next depends on the SDK's own fetch status
    // below.
    switch (outcome) {
        case platform::TaskOutcome::Canceled:
            Log(*core, "Fetch canceled.");
            break;
        case platform::TaskOutcome::Faulted:
            Log(*core, "Fetch encountered an error.");
            break;
        case platform::TaskOutcome::Completed:
            Log(*core, "Fetch completed successfully!");
            break;
    }
    platform::IRemoteConfig& config = RemoteConfig();
    const platform::ConfigInfo info = config.info();
    // Only Success leads on to OnDataLoaded. After Pending or Failure _isUpdated stays false,
    // WaitInit keeps polling, and reads go on answering from what the SDK already knows or from
    // the caller's default.
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Success:
            foundation::Debug::Log("Remote data loaded and ready (last fetch time " +
                                   info.fetchTime.ToString() + ").");
            // Readers see fetched values only once they are active.
            config.ActivateAsync([core] { OnDataLoaded(*core); });
            break;
        case platform::LastFetchStatus::Pending:
            foundation::Debug::Log("Latest Fetch call still pending.");
            break;
        case platform::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
                foundation::Debug::Log("Fetch throttled until " + info.throttledEndTime.ToString());
            } else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error) {
                foundation::Debug::Log("Fetch failed for unknown reason");
            }
            break;
    }
}

void FirebaseRemoteConfigController::OnDataLoaded(Core& core) {
    Log(core, "Data loaded!");
    // Runs from the activation callback; this atomic is the signal that WaitInit polls on the main
    // thread.
    core._isUpdated = true;
}

engine::Task FirebaseRemoteConfigController::WaitInit() {
    while (!core_->_isUpdated)
        co_await engine::NextFrame{};
    // Scene actions come first, then onUpdated, then the queued tasks, so a queued task can rely
    // on both having been raised.
    CallOnFetched();
    onUpdated.Invoke();
    RunWaitingTasks();
    // Set last: while the queue drains, ExecuteWhenInited still appends, so a task added by a
    // running one waits its turn instead of jumping ahead.
    delivered_ = true;
}

void FirebaseRemoteConfigController::RunWaitingTasks() {
    // Tasks queued by the ones running join the end of the line.
    while (_waitInitTasks && !_waitInitTasks->empty()) {
        // Taken off the queue before it runs, so a task that throws is not run again and the loop
        // moves on to the next.
        const std::function<void()> task = std::move(_waitInitTasks->front());
        _waitInitTasks->pop_front();
        try {
            task();
        } catch (const std::exception& e) {
            foundation::Debug::Log(std::string(kLogPrefix) + "a waiting task threw: " + e.what());
        } catch (...) {
            foundation::Debug::Log(std::string(kLogPrefix) + "a waiting task threw");
        }
    }
}

void FirebaseRemoteConfigController::CallOnFetched() {
    Log(*core_, "CallOnFetched");
    for (OnInitAction& entry : onUpdatedAct) {
        // Compares the exact text, including case: a valueCheck of "true" does not match "True".
        if (RemoteConfig().GetValue(entry.key).StringValue() == entry.valueCheck) {
            Log(*core_, "event " + entry.key + " is triggered! Value OK!");
            entry.action.Invoke();
        } else {
            Log(*core_, "event " + entry.key + " is NOT triggered! Value mismatch");
        }
    }
}

std::optional<std::string> FirebaseRemoteConfigController::GetValue(const std::string& key) {
    LogGetValue(*core_, key);
    const auto value = KnownValue(key);
    // An empty text of a known key is returned as an empty string, not as nullopt.
    if (!value)
        return std::nullopt;
    return value->StringValue();
}

// A registered default counts as a known value, so it takes precedence over defValue.
template <>
std::string FirebaseRemoteConfigController::GetValue(const std::string& key, std::string defValue) {
    return GetValue(key).value_or(std::move(defValue));
}

// Unlike the int reading, a text that is not a number gives defValue here: "abc" with a default of
// 5 reads 5.
template <>
int64_t FirebaseRemoteConfigController::GetValue(const std::string& key, int64_t defValue) {
    LogGetValue(*core_, key);
    return ReadOrDefault(key, defValue, [](const auto& v) { return v.LongValue(); });
}

template <>
double FirebaseRemoteConfigController::GetValue(const std::string& key, double defValue) {
    LogGetValue(*core_, key);
    return ReadOrDefault(key, defValue, [](const auto& v) { return v.DoubleValue(); });
}

template <>
bool FirebaseRemoteConfigController::GetValue(const std::string& key, bool defValue) {
    LogGetValue(*core_, key);
    return ReadOrDefault(key, defValue, [](const auto& v) { return v.BooleanValue(); });
}

// Reads through the text overload, which also writes the log line. With a default of 5, an unknown
// key gives 5 but the text "abc" gives 0.
template <>
int FirebaseRemoteConfigController::GetValue(const std::string& key, int defValue) {
    const auto text = GetValue(key);
    return text ? ParseInt32(*text).value_or(0) : defValue;
}

// Follows the int reading: defValue answers for an unknown key, and 0 for a text that does not
// parse.
template <>
float FirebaseRemoteConfigController::GetValue(const std::string& key, float defValue) {
    const auto text = GetValue(key);
    return text ? ParseFloat(*text).value_or(0.0f) : defValue;
}

}  // namespace analytics
