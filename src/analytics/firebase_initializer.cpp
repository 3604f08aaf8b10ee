#include "analytics/firebase_initializer.h"

#include "platform/firebase.h"
#include "platform/service.h"

namespace analytics {

void FirebaseInitializer::Start() {
    platform::Service<platform::IFirebaseApp>::Get().CheckAndFixDependenciesAsync(
        [flag = _isFirebaseInitialized](platform::DependencyStatus status) {
            if (status == platform::DependencyStatus::Available)
                flag->store(true);
        });
}

void FirebaseInitializer::Update() {
    if (_isAnnounced || !isFirebaseInitialized())
        return;
    _isAnnounced = true;
    _onFirebaseInitialized.Invoke();
}

}  // namespace analytics
