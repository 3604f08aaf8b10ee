#include "analytics/firebase_remote_config_controller.h"

namespace analytics {

FirebaseRemoteConfigController* FirebaseRemoteConfigController::instance() {
    static FirebaseRemoteConfigController defaults;
    return &defaults;
}

}  // namespace analytics
