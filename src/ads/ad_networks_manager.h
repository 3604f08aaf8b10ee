// Interim ad manager until the ad layer lands: it starts the mediation SDK and hands it the
// player's ads answer; no ad is ever loaded or shown.
#pragma once

#include "ads/iadnetworks_manager.h"
#include "engine/core/task.h"
#include "foundation/singleton_component.h"

namespace ads {

class AdNetworksManager : public foundation::SingletonComponent<AdNetworksManager> {
public:
    // What the game shows ads through: here, a manager that shows none.
    static IAdnetworksManager* Current();

    // Starts the SDK a few frames from now; its "initialised" event reports the outcome.
    void InitializeMaxSdk();
    // Hands the SDK the ads consent.
    void Initialize(bool GDPRConsent);

private:
    engine::Task StartSdk();
};

}  // namespace ads
