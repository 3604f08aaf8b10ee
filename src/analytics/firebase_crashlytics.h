// Crash reporting: started in the SDK once Firebase is ready.
#pragma once

#include <cstdint>

#include "analytics/firebase_initializer.h"
#include "foundation/singleton_component.h"

namespace analytics {

class FirebaseCrashlytics : public foundation::SingletonComponent<FirebaseCrashlytics> {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFirebaseReady();

    bool _isFirebaseReady = false;
    engine::Ref<FirebaseInitializer> _firebase;
    uint64_t _readyToken = 0;
};

}  // namespace analytics
