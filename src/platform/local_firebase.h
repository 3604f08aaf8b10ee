// Firebase on this machine: the dependency check answers after a delay (failing as often
// as `firebase.dependency_failures` says), Remote Config fetches from the JSON object in
// the file or at the address of `firebase.remote_config`, with the outcome of
// `firebase.fetch`. Continuations run on the SDK's worker thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/detail/callback_thread.h"
#include "platform/detail/frame_timers.h"
#include "platform/firebase.h"

namespace engine {
class WebRequest;
}

namespace platform {

class LocalFirebaseApp final : public IFirebaseApp {
public:
    ~LocalFirebaseApp() override { callbacks_.Stop(); }
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;

    void Flush() { callbacks_.Flush(); }
    std::thread::id callbackThreadId() const { return callbacks_.id(); }

private:
    detail::CallbackThread callbacks_;
    std::atomic<int> checks_{0};
    detail::FrameTimers timers_;
};

class LocalRemoteConfig final : public IRemoteConfig {
public:
    // Drops a download under way, so it never waits for the server.
    ~LocalRemoteConfig() override;
    void SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults) override;
    void FetchAsync(engine::TimeSpan cacheExpiration,
                    std::function<void(TaskOutcome)> continuation) override;
    void ActivateAsync(std::function<void()> completion) override;
    ConfigInfo info() const override;
    std::set<std::string> Keys() const override;
    bool HasKey(const std::string& key) const override;
    ConfigValue GetValue(const std::string& key) const override;

    void Flush() { callbacks_.Flush(); }
    std::thread::id callbackThreadId() const { return callbacks_.id(); }

private:
    // What a download from an address brought.
    struct Download {
        std::string text;
        bool failed = false;
    };
    void StartDownload(const std::string& address, engine::DateTime now,
                       const std::function<void(TaskOutcome)>& continuation);
    void AwaitDownload(std::shared_ptr<engine::WebRequest> request, engine::DateTime now,
                       std::function<void(TaskOutcome)> continuation);
    // The fetch itself runs on the SDK's worker; `download` is there for an address.
    void PostFetch(engine::DateTime now, std::optional<Download> download,
                   std::function<void(TaskOutcome)> continuation);
    TaskOutcome Fetch(engine::DateTime now, const std::optional<Download>& download);
    bool ReadSource(const std::optional<Download>& download,
                    std::map<std::string, std::string>& values);

    detail::CallbackThread callbacks_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    ConfigInfo info_;
    std::mutex stoppingMutex_;
    bool stopping_ = false;  // guarded by stoppingMutex_
    // Declared last so it goes first: its pending polls drop their downloads.
    detail::FrameTimers timers_;
};

}  // namespace platform
