/*
 * Answers dependency checks and Remote Config requests from settings, a JSON file or a download. A
 * fetch starts on a main-thread timer, downloads first if the source is an address, and then moves
 * to the worker thread, which parses the values and calls the continuation. Values pass through
 * two stages: a fetch fills `fetched_`, and lookups see them only after ActivateAsync has copied
 * them to `active_`. The value maps and the fetch info are shared between threads and guarded by
 * `mutex_`; a second mutex guards the stop flag.
 */
#include "platform/local_firebase.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/web/json_utility.h"
#include "engine/web/web_request.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::array kSettings = {
    SettingEntry{"firebase.dependency_delay", SettingKind::Seconds, "0.2",
                 "seconds the dependency check takes"},
    SettingEntry{"firebase.dependency_failures", SettingKind::Count, "0",
                 "how many dependency checks answer UnavailableOther before one succeeds"},
    SettingEntry{"firebase.remote_config", SettingKind::Text, "",
                 "JSON object file or http(s) address a fetch reads; empty: no remote values"},
    SettingEntry{"firebase.fetch", SettingKind::Choice, "success",
                 "outcome of a Remote Config fetch", "success|failure|throttled|pending"},
    SettingEntry{"firebase.fetch_delay", SettingKind::Seconds, "0.5",
                 "seconds a Remote Config fetch takes"},
    SettingEntry{"firebase.throttle_seconds", SettingKind::Count, "3600",
                 "how long a throttled fetch is throttled for"},
    SettingEntry{"firebase.fetch_timeout", SettingKind::WholeSeconds, "10",
                 "seconds a fetch from an address waits for the answer"},
};

void Log(const std::string& text) {
    engine::Log::Info("Firebase: " + text);
}

// Defaults are kept as text so that they compare and read like remote values. Strings are returned
// as they are, because a JSON dump would put quotes around them.
std::string DefaultText(const ConfigDefault& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                return nlohmann::json(v).dump();
            }
        },
        value);
}

// A JSON string loses its quotes, while anything else keeps its JSON form: true becomes "true",
// and a nested object becomes its compact JSON text.
std::string ValueText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. It is
// case-sensitive; whatever does not match is opened as a file path.
bool IsAddress(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

}  // namespace

std::span<const SettingEntry> FirebaseSettings() {
    return kSettings;
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            break;
    }
    // Reached for UnavailableOther and for a value outside the enum, so the result is never null.
    return "UnavailableOther";
}

std::unique_ptr<IFirebaseApp> IFirebaseApp::CreateLocal() {
    return std::make_unique<LocalFirebaseApp>();
}

std::unique_ptr<IRemoteConfig> IRemoteConfig::CreateLocal() {
    return std::make_unique<LocalRemoteConfig>();
}

void LocalFirebaseApp::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
    // The count before the increment is compared: with 2 failures configured, calls see 0, 1 and
    // 2, so the first two fail and the third succeeds. The answer is fixed at the call, not when
    // the delay ends.
    const bool fails = checks_++ < Settings::Int("firebase.dependency_failures");
    const DependencyStatus status =
        fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
    timers_.After(Settings::Number("firebase.dependency_delay"),
                  [this, status, continuation = std::move(continuation)] {
                      // The timer only provides the delay; the continuation itself runs on the
                      // callback thread.
                      callbacks_.Post([status, continuation] { continuation(status); });
                  });
}

void LocalRemoteConfig::SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults) {
    // The work is finished when this returns. The new defaults replace the old set as a whole, so
    // a key left out of `defaults` loses its earlier default.
    std::lock_guard lock(mutex_);
    defaults_.clear();
    for (const auto& [key, value] : defaults)
        defaults_[key] = DefaultText(value);
}

void LocalRemoteConfig::FetchAsync(engine::TimeSpan,
                                   std::function<void(TaskOutcome)> continuation) {
    Log("fetching remote config");
    timers_.After(Settings::Number("firebase.fetch_delay"),
                  [this, continuation = std::move(continuation)] {
                      // The clock is read on the main thread; the fetch runs on the SDK's.
                      const engine::DateTime now = engine::DateTime::UtcNow();
                      const std::string source = Settings::Text("firebase.remote_config");
                      // Only a fetch that is meant to succeed goes to the network. The failure,
                      // throttled and pending outcomes need no data, so they skip the download
                      // even when the source is an address.
                      if (Settings::Text("firebase.fetch") == "success" && IsAddress(source)) {
                          StartDownload(source, now, continuation);
                          return;
                      }
                      PostFetch(now, std::nullopt, continuation);
                  });
}

void LocalRemoteConfig::StartDownload(const std::string& address, engine::DateTime now,
                                      const std::function<void(TaskOutcome)>& continuation) {
    // Held by a shared pointer that is handed on from poll to poll; the waiting timer keeps the
    // request alive.
    auto request = std::make_shared<engine::WebRequest>(address);
    // A time-out of 0 would mean no limit to the web layer.
    request->SetTimeout(int(std::max(1LL, Settings::Int("firebase.fetch_timeout"))));
    request->Send();
    AwaitDownload(std::move(request), now, continuation);
}

// Polled at frame starts, as a game polls a download, so no thread waits on the network.
void LocalRemoteConfig::AwaitDownload(std::shared_ptr<engine::WebRequest> request,
                                      engine::DateTime now,
                                      std::function<void(TaskOutcome)> continuation) {
    // A delay of 0 asks for the next poll, and each poll that finds the request unfinished sets up
    // another. The lambda is mutable because it moves the request and the continuation out of its
    // own captures into that next poll.
    timers_.After(0, [this, request = std::move(request), now,
                      continuation = std::move(continuation)]() mutable {
        if (!request->isDone()) {
            AwaitDownload(std::move(request), now, std::move(continuation));
            return;
        }
        if (request->result() != engine::WebRequest::Result::Success) {
            Log("remote config download failed: " + request->error());
            // A failed download still goes through PostFetch, so the failure is recorded in the
            // fetch info and reported on the worker thread like other outcomes.
            PostFetch(now, Download{.failed = true}, continuation);
            return;
        }
        PostFetch(now, Download{.text = request->text()}, continuation);
    });
}

void LocalRemoteConfig::PostFetch(engine::DateTime now, std::optional<Download> download,
                                  std::function<void(TaskOutcome)> continuation) {
    callbacks_.Post(
        [this, now, download = std::move(download), continuation = std::move(continuation)] {
            // Fetch updates the state before the stop flag is looked at; stopping suppresses only
            // the continuation.
            const TaskOutcome outcome = Fetch(now, download);
            std::unique_lock lock(stoppingMutex_);
            if (stopping_)
                return;
            // Released before the call, so the caller's code does not run with the mutex held and
            // cannot block the destructor from setting the flag.
            lock.unlock();
            continuation(outcome);
        });
}

TaskOutcome LocalRemoteConfig::Fetch(engine::DateTime now,
                                     const std::optional<Download>& download) {
    const std::string outcome = Settings::Text("firebase.fetch");
    std::map<std::string, std::string> values;
    // Reading and parsing happen before `mutex_` is taken, so a slow file does not hold up lookups
    // on other threads. For an outcome other than "success" the source is not read at all.
    const bool read = outcome == "success" && ReadSource(download, values);
    std::lock_guard lock(mutex_);
    // A pending fetch counts as a completed task; only the status in the info tells it from a
    // success.
    if (outcome == "pending") {
        info_.lastFetchStatus = LastFetchStatus::Pending;
        return TaskOutcome::Completed;
    }
    if (outcome == "throttled") {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        // With 3600 configured, the throttle ends one hour after the time read on the main thread.
        info_.throttledEndTime = now.AddSeconds(double(Settings::Int("firebase.throttle_seconds")));
        return TaskOutcome::Faulted;
    }
    // Covers both the "failure" setting and a source that could not be read or parsed. Values from
    // an earlier fetch stay in `fetched_`.
    if (!read) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return TaskOutcome::Faulted;
    }
    // Replaces the earlier fetch as a whole; keys missing from the new document disappear at the
    // next activation.
    fetched_ = std::move(values);
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = now;
    return TaskOutcome::Completed;
}

bool LocalRemoteConfig::ReadSource(const std::optional<Download>& download,
                                   std::map<std::string, std::string>& values) {
    const std::string source = Settings::Text("firebase.remote_config");
    // No source is a success with no values, so activating it leaves only the defaults.
    if (source.empty() && !download)
        return true;
    std::string text;
    if (download) {
        if (download->failed)
            return false;
        text = download->text;
    } else {
        std::ifstream file(source, std::ios::binary);
        if (!file) {
            Log("cannot read remote config file " + source);
            return false;
        }
        std::ostringstream content;
        content << file.rdbuf();
        text = content.str();
    }
    std::string error;
    const auto document = engine::ParseJson(text, &error);
    // Valid JSON such as an array is refused too. The parser then has no error to give, so the log
    // names the source instead.
    if (!document || !document->is_object()) {
        Log("remote config is not a JSON object: " + (error.empty() ? source : error));
        return false;
    }
    for (const auto& [key, value] : document->items())
        values[key] = ValueText(value);
    return true;
}

LocalRemoteConfig::~LocalRemoteConfig() {
    {
        // The flag is set before the thread is stopped, so a fetch job that reaches its check from
        // here on returns without calling a continuation whose owner may be going away.
        std::lock_guard lock(stoppingMutex_);
        stopping_ = true;
    }
    callbacks_.Stop();
}

void LocalRemoteConfig::ActivateAsync(std::function<void()> completion) {
    {
        // Copied rather than moved, so activating again without a new fetch gives the same values.
        // The lock ends with this block because the completion runs right here on the caller's
        // thread and may call GetValue, which takes the same mutex.
        std::lock_guard lock(mutex_);
        active_ = fetched_;
    }
    if (completion)
        completion();
}

ConfigInfo LocalRemoteConfig::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

// The union of defaults and activated values, each key once. Keys that were fetched but not yet
// activated are missing here and in HasKey.
std::set<std::string> LocalRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    std::set<std::string> keys;
    for (const auto& [key, value] : defaults_)
        keys.insert(key);
    for (const auto& [key, value] : active_)
        keys.insert(key);
    return keys;
}

bool LocalRemoteConfig::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return defaults_.contains(key) || active_.contains(key);
}

// An activated value hides a default of the same key. A key in neither map gives empty text marked
// StaticValue, so the source tells an unknown key from a value that is really empty.
ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto found = active_.find(key); found != active_.end()) {
        return {found->second, ValueSource::RemoteValue};
    }
    if (auto found = defaults_.find(key); found != defaults_.end()) {
        return {found->second, ValueSource::DefaultValue};
    }
    return {"", ValueSource::StaticValue};
}

}  // namespace platform
