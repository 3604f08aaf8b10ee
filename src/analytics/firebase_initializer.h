// Interim: Firebase readiness as the analytics channels hear it, until the full
// initializer lands. Checks the SDK's dependencies once the object starts and announces
// readiness on the main thread.
#pragma once

#include <atomic>
#include <memory>

#include "engine/core/event.h"
#include "foundation/singleton_component.h"

namespace analytics {

class FirebaseInitializer : public foundation::SingletonComponent<FirebaseInitializer> {
public:
    // Raised once on the main thread when the dependencies are available.
    engine::Event<>& onFirebaseInitialized() { return _onFirebaseInitialized; }

    bool isFirebaseInitialized() const { return _isFirebaseInitialized->load(); }

    void Start() override;
    void Update() override;

private:
    // Written by the SDK's continuation thread, polled by the frame loop; shared, so a
    // late continuation never writes into a destroyed component.
    std::shared_ptr<std::atomic<bool>> _isFirebaseInitialized =
        std::make_shared<std::atomic<bool>>(false);
    engine::Event<> _onFirebaseInitialized;
    bool _isAnnounced = false;
};

}  // namespace analytics
