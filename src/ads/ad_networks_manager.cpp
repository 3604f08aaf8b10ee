#include "ads/ad_networks_manager.h"

namespace ads {

IAdnetworksManager* AdNetworksManager::Current() {
    static AdNetworksManager none;
    return &none;
}

// No video: the reward is not earned.
void AdNetworksManager::ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched,
                                          const std::string&, bool, const std::string&,
                                          std::function<void()>) {
    if (onRewardVideoWatched)
        onRewardVideoWatched(false);
}

}  // namespace ads
