// Interim ad manager until the ad layer lands: no ad is ever loaded or shown.
#pragma once

#include "ads/iadnetworks_manager.h"

namespace ads {

class AdNetworksManager : public IAdnetworksManager {
public:
    static IAdnetworksManager* Current();

    void ShowInterstitial(const std::string&) override {}
    bool IsRewardedVideoReady(const std::string&) override { return false; }
    void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched, const std::string&, bool,
                           const std::string&, std::function<void()>) override;
};

}  // namespace ads
