// Checks and repairs Firebase's native dependencies two frames after start, retrying
// every 3 game seconds until they are available, then announces readiness twice: on the
// SDK's worker thread (remote configuration listens there) and on the main thread
// (analytics and crash reporting).
#pragma once

#include <atomic>
#include <memory>

#include "analytics/firebase_announcement.h"
#include "engine/core/task.h"
#include "foundation/singleton_component.h"
#include "platform/firebase.h"

namespace analytics {

class FirebaseInitializer final : public foundation::SingletonComponent<FirebaseInitializer> {
public:
    static constexpr float kRetryDelay = 3.0f;  // game seconds between dependency checks

    FirebaseInitializer() = default;
    // A copy starts unchecked, with announcements of its own.
    FirebaseInitializer(const FirebaseInitializer& other);

    void Start() override;

    // Result of the last dependency check; written on the SDK's thread.
    platform::DependencyStatus dependencyStatus() const;
    bool isFirebaseInitialized() const;

    // Raised once on the main thread when the dependencies are available.
    FirebaseAnnouncement& onFirebaseInitialized() { return *onMainThread_; }
    // Raised once on the SDK's continuation thread when the dependencies are available.
    FirebaseAnnouncement& onFirebaseInitializedFirebaseThread() { return state_->onFirebaseThread; }

private:
    // What the SDK's continuations touch; shared with them so it outlives this component.
    struct State {
        std::atomic<platform::DependencyStatus> dependencyStatus{
            platform::DependencyStatus::UnavailableOther};
        std::atomic<bool> _isFirebaseInitialized{false};
        std::atomic<bool> retryRequested{false};
        FirebaseAnnouncement onFirebaseThread;
    };

    void _StartInit();
    static void OnDependencies(State& state, platform::DependencyStatus status);
    engine::Task WaitForFirebase();
    engine::Task RetryLater();

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::shared_ptr<FirebaseAnnouncement> onMainThread_ = std::make_shared<FirebaseAnnouncement>();
};

}  // namespace analytics
