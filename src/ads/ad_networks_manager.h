// The ad networks manager, as far as the consent manager needs it: starting the
// mediation SDK and passing it the player's ads answer.
#pragma once

#include "engine/core/task.h"
#include "foundation/singleton_component.h"

namespace ads {

class AdNetworksManager : public foundation::SingletonComponent<AdNetworksManager> {
public:
    // Starts the SDK a few frames from now; its "initialised" event reports the outcome.
    void InitializeMaxSdk();
    // Hands the SDK the ads consent.
    void Initialize(bool GDPRConsent);

private:
    engine::Task StartSdk();
};

}  // namespace ads
