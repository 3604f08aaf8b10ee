// Firebase on this machine: the dependency check answers after a delay (failing as often
// as `firebase.dependency_failures` says), Remote Config fetches from the JSON object in
// the file or at the address of `firebase.remote_config`, with the outcome of
// `firebase.fetch`. Continuations run on the SDK's worker thread.
#pragma once

#include <atomic>
#include <mutex>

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
    // Cancels a download under way, so it never waits for the server.
    ~LocalRemoteConfig() override;
    void SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults) override;
    void FetchAsync(engine::TimeSpan cacheExpiration,
                    std::function<void(TaskOutcome)> continuation) override;
    void ActivateAsync(std::function<void()> completion) override;
    ConfigInfo info() const override;
    std::set<std::string> Keys() const override;
    ConfigValue GetValue(const std::string& key) const override;

    void Flush() { callbacks_.Flush(); }
    std::thread::id callbackThreadId() const { return callbacks_.id(); }

private:
    TaskOutcome Fetch(engine::DateTime now);
    bool ReadSource(std::map<std::string, std::string>& values);
    bool Download(const std::string& address, std::string& text);

    detail::CallbackThread callbacks_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    ConfigInfo info_;
    detail::FrameTimers timers_;
    std::mutex downloadMutex_;
    engine::WebRequest* download_ = nullptr;  // guarded by downloadMutex_, while it lives
    bool stopping_ = false;                   // guarded by downloadMutex_
};

}  // namespace platform
