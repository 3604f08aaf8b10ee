/*
 * Drives the dependency check from main-thread coroutines, while the SDK's callback answers
 * through the atomics of the shared State. A failed check raises retryRequested, which
 * WaitForFirebase turns into a delayed new check; a good one sets the initialized flag and ends
 * the polling.
 */
#include "analytics/firebase_initializer.h"

#include <string>

#include "foundation/debug.h"
#include "platform/service.h"

namespace analytics {

// Passes on only the base, so state_ and onMainThread_ get fresh objects from their default
// initializers instead of being shared with the source.
FirebaseInitializer::FirebaseInitializer(const FirebaseInitializer& other)
    : SingletonComponent(other) {}

void FirebaseInitializer::Start() {
    StartCoroutine(WaitForFirebase());
}

platform::DependencyStatus FirebaseInitializer::dependencyStatus() const {
    return state_->dependencyStatus.load();
}

bool FirebaseInitializer::isFirebaseInitialized() const {
    return state_->_isFirebaseInitialized.load();
}

void FirebaseInitializer::_StartInit() {
    // The continuation holds the state, not this component, which may be gone by then.
    platform::Service<platform::IFirebaseApp>::Get().CheckAndFixDependenciesAsync(
        [state = state_](platform::DependencyStatus status) { OnDependencies(*state, status); });
}

void FirebaseInitializer::OnDependencies(State& state, platform::DependencyStatus status) {
    state.dependencyStatus = status;
    if (status != platform::DependencyStatus::Available) {
        foundation::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                    platform::DependencyStatusName(status));
        foundation::Debug::Log("Retry in 3 seconds...");
        // The delay runs on the main thread; this is the SDK's.
        state.retryRequested = true;
        return;
    }
    // Set before announcing, so a handler that reads the flag already sees true.
    state._isFirebaseInitialized = true;
    state.onFirebaseThread.Announce();
}

engine::Task FirebaseInitializer::WaitForFirebase() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    _StartInit();
    while (!state_->_isFirebaseInitialized) {
        // The exchange reads and clears the request in one step, so one failed check starts one
        // retry. RetryLater runs as its own coroutine and this loop keeps polling meanwhile.
        if (state_->retryRequested.exchange(false))
            StartCoroutine(RetryLater());
        co_await engine::NextFrame{};
    }
    onMainThread_->Announce();
}

engine::Task FirebaseInitializer::RetryLater() {
    co_await engine::WaitForSeconds{kRetryDelay};
    _StartInit();
}

}  // namespace analytics
