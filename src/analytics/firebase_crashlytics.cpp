/*
 * Subscribes to the main-thread readiness announcement and starts the crash SDK from its handler.
 */
#include "analytics/firebase_crashlytics.h"

#include "foundation/debug.h"
#include "platform/firebase.h"
#include "platform/service.h"

namespace analytics {

void FirebaseCrashlytics::Start() {
    foundation::Debug::Log("Crashlytics Init");
    FirebaseInitializer* firebase = FirebaseInitializer::instance();
    if (!firebase)
        return;
    _firebase = firebase;
    _readyToken = firebase->onFirebaseInitialized().add([this] { OnFirebaseReady(); });
    // Readiness is announced once; a later start reads the flag.
    if (firebase->isFirebaseInitialized())
        OnFirebaseReady();
}

void FirebaseCrashlytics::OnDestroy() {
    // The handler captures this, so it must be withdrawn before the component goes; _firebase is
    // empty when Start found no initializer.
    if (_firebase)
        _firebase->onFirebaseInitialized().remove(_readyToken);
    SingletonComponent::OnDestroy();
}

void FirebaseCrashlytics::OnFirebaseReady() {
    // Start can reach here twice, through add and through the flag, and the announcement may
    // follow; Initialize runs once.
    if (_isFirebaseReady)
        return;
    _isFirebaseReady = true;
    platform::Service<platform::ICrashlytics>::Get().Initialize();
}

}  // namespace analytics
