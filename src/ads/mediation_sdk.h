// The mediation SDK installed now, for the ad layer's adapters and handlers.
#pragma once

#include "platform/mediation_sdk.h"
#include "platform/service.h"

namespace ads {

inline platform::IMediationSdk& Sdk() {
    return platform::Service<platform::IMediationSdk>::Get();
}

}  // namespace ads
