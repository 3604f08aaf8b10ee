// What the game asks of the ad layer.
#pragma once

#include <functional>
#include <string>

namespace ads {

class IAdnetworksManager {
public:
    virtual ~IAdnetworksManager() = default;
    virtual void ShowInterstitial(const std::string& identifier) = 0;
    virtual bool IsRewardedVideoReady(const std::string& identifier) = 0;
    virtual void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched,
                                   const std::string& identifier, bool isForced,
                                   const std::string& placement, std::function<void()> onError) = 0;
};

}  // namespace ads
