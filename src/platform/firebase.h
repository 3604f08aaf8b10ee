// Firebase as the game calls it: the dependency check, Remote Config, Analytics and
// Crashlytics. Continuations of the asynchronous calls run on the SDK's worker thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;
    static std::unique_ptr<IFirebaseApp> CreateLocal();
    // Checks and repairs the native dependencies; `continuation` runs on a worker thread.
    virtual void CheckAndFixDependenciesAsync(
        std::function<void(DependencyStatus)> continuation) = 0;
};

// --- Remote Config -------------------------------------------------------------------

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
enum class TaskOutcome { Completed, Faulted, Canceled };
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime fetchTime;         // UTC of the last successful fetch
    engine::DateTime throttledEndTime;  // UTC; meaningful after a throttled fetch
};

// A value reading that does not fit the asked type.
class ConfigFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // The readings below throw ConfigFormatError for a text of another type.
    int64_t LongValue() const;
    double DoubleValue() const;
    // True for 1, true, t, yes, y, on; false for 0, false, f, no, n, off and the empty
    // text; letter case ignored.
    bool BooleanValue() const;
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

using ConfigDefault = std::variant<std::string, bool, int64_t, double>;

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    static std::unique_ptr<IRemoteConfig> CreateLocal();

    // Replaces the whole default set.
    virtual void SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults) = 0;
    // Fetches with the given cache expiration (0: always ask); `continuation` runs on a
    // worker thread with the task's outcome, after info() has been updated.
    virtual void FetchAsync(engine::TimeSpan cacheExpiration,
                            std::function<void(TaskOutcome)> continuation) = 0;
    // Makes the last fetched values the active ones; `completion` (may be empty) runs once
    // they are, on the SDK's thread or the calling one.
    virtual void ActivateAsync(std::function<void()> completion) = 0;
    virtual ConfigInfo info() const = 0;
    // Keys of the defaults and of the active fetched values.
    virtual std::set<std::string> Keys() const = 0;
    // Whether Keys() holds `key`, without copying them.
    virtual bool HasKey(const std::string& key) const { return Keys().contains(key); }
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

// --- Analytics and crash reporting ---------------------------------------------------

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

// Firebase's standard parameter names.
inline constexpr const char* kParameterItemId = "item_id";
inline constexpr const char* kParameterItemName = "item_name";

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    static std::unique_ptr<IAnalytics> CreateLocal();
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

class ICrashlytics {
public:
    virtual ~ICrashlytics() = default;
    static std::unique_ptr<ICrashlytics> CreateLocal();
    // Crash collection starts; called once Firebase is ready.
    virtual void Initialize() = 0;
    virtual bool isCollecting() const = 0;
};

}  // namespace platform
