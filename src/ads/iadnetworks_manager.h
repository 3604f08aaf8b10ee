// What the game calls to show ads: the ad manager itself, or an expansion controller (the
// daily caps) registered in front of it as the main ad controller.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace ads {

using Action = std::function<void()>;
using ActionBool = std::function<void(bool)>;

class BannerAdUnit;
class InterstitialAdUnit;
class RewardedAdUnit;

// An empty name or identifier, or one that matches no custom unit, selects the default
// unit of that format.
class IAdnetworksManager {
public:
    virtual ~IAdnetworksManager() = default;

    virtual engine::GameObject& gameObject() const = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner(const std::string& name, const std::string& placement,
                            bool isForced) = 0;
    virtual void ShowInterstitial(const std::string& name) = 0;
    virtual void ShowInterstitial(Action onAdClosed, const std::string& identifier) = 0;
    // `onRewardVideoWatched` is called exactly once: true only when the reward was granted.
    virtual void ShowRewardedVideo(ActionBool onRewardVideoWatched, const std::string& identifier,
                                   bool isForced, const std::string& placement,
                                   Action onShowingError) = 0;
    virtual bool IsInterstitialLoaded(const std::string& name) = 0;
    virtual bool IsRewardedVideoReady(const std::string& name) = 0;
    virtual bool RewardedVideoLoaded(const std::string& name) = 0;
    // Null before the manager is initialized; valid within the frame only.
    virtual BannerAdUnit* GetBanner(const std::string& name) = 0;
    virtual InterstitialAdUnit* GetInterstitial(const std::string& name) = 0;
    virtual RewardedAdUnit* GetRewardedVideo(const std::string& name) = 0;
};

}  // namespace ads
