/*
 * Registers five ad component classes with AdNetworksHelper, each under a string equal to its
 * class name, so that lookups by type name can resolve them.
 */
#include "ads/ad_scene_types.h"

#include "ads/ad_networks_manager_cap.h"
#include "ads/adnetworks_initializers.h"

namespace ads {

void RegisterAdSceneTypes() {
    // The static's initializer runs once per process, even if first calls come from several
    // threads.
    static const bool registered = [] {
        AdNetworksHelper::RegisterSceneType<AdNetworksManager>("AdNetworksManager");
        AdNetworksHelper::RegisterSceneType<AdNetworksManagerCap>("AdNetworksManagerCap");
        AdNetworksHelper::RegisterSceneType<AdNetworksManagerVpnInitializer>(
            "AdNetworksManagerVpnInitializer");
        AdNetworksHelper::RegisterSceneType<AdNetworksGDPRInitializer>("AdNetworksGDPRInitializer");
        AdNetworksHelper::RegisterSceneType<AdnetworksAppdependentInitializer>(
            "AdnetworksAppdependentInitializer");
        return true;
    }();
    (void)registered;
}

}  // namespace ads
