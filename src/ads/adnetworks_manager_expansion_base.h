// Controllers that sit in front of the ad manager: AdNetworkSelectorExtensionBase finds
// the IAdnetworksManager to wrap, AdnetworksManagerExpansionBase forwards every call to
// it and, as the main ad controller, takes the game's calls first.
#pragma once

#include <string>

#include "ads/ad_network_selector_base.h"
#include "ads/iadnetworks_manager.h"

namespace ads {

// Narrows the selector to targets that implement IAdnetworksManager. An expansion implements that
// interface too, so one controller can wrap another.
template <class T>
class AdNetworkSelectorExtensionBase : public AdNetworkSelectorBase<T, IAdnetworksManager> {
protected:
    std::string TargetName() const override { return "IAdnetworksManager"; }
};

// T is the concrete controller. The forwarding methods are virtual, so a controller overrides just
// the calls it wants to change and leaves the others to the wrapped target. That target must exist
// by the first forwarded call, since ad() is dereferenced directly.
template <class T>
class AdnetworksManagerExpansionBase : public AdNetworkSelectorExtensionBase<T>,
                                       public IAdnetworksManager {
public:
    // Read once in AwakeSingleton, so it has to be set before then; changing it later does not
    // register or unregister the controller.
    bool isMainAdsController = false;
    bool isLog = true;

    // Answers the interface's gameObject() with the component's own. The qualified name makes the
    // call non-virtual, so it cannot come back to this override.
    engine::GameObject& gameObject() const override { return engine::Component::gameObject(); }

    void AwakeSingleton() override {
        // Makes this controller the current one, so calls made through Current enter here before
        // reaching the wrapped target.
        if (isMainAdsController)
            AdNetworksManager::Current(this);
    }

    // The this-> is required here and below: ad() lives in a base that depends on T, where
    // unqualified lookup does not search.
    void HideBanner() override { this->ad()->HideBanner(); }
    BannerAdUnit* GetBanner(const std::string& unitName) override {
        return this->ad()->GetBanner(unitName);
    }
    InterstitialAdUnit* GetInterstitial(const std::string& unitName) override {
        return this->ad()->GetInterstitial(unitName);
    }
    RewardedAdUnit* GetRewardedVideo(const std::string& unitName) override {
        return this->ad()->GetRewardedVideo(unitName);
    }
    bool IsInterstitialLoaded(const std::string& unitName) override {
        return this->ad()->IsInterstitialLoaded(unitName);
    }
    bool IsRewardedVideoReady(const std::string& unitName) override {
        return this->ad()->IsRewardedVideoReady(unitName);
    }
    bool RewardedVideoLoaded(const std::string& unitName) override {
        return this->ad()->RewardedVideoLoaded(unitName);
    }
    void ShowBanner(const std::string& unitName, const std::string& placement,
                    bool isForced) override {
        this->ad()->ShowBanner(unitName, placement, isForced);
    }
    void ShowInterstitial(const std::string& unitName) override {
        this->ad()->ShowInterstitial(unitName);
    }
    void ShowInterstitial(Action onAdClosed, const std::string& identifier) override {
        // The callback is moved on, so an override that also needs it must copy or wrap it before
        // calling this version.
        this->ad()->ShowInterstitial(std::move(onAdClosed), identifier);
    }
    void ShowRewardedVideo(ActionBool onRewardVideoWatched, const std::string& identifier,
                           bool isForced, const std::string& placement,
                           Action onShowingError) override {
        // Both callbacks go to the target together; this layer calls neither, so the outcome is
        // reported entirely by the target.
        this->ad()->ShowRewardedVideo(std::move(onRewardVideoWatched), identifier, isForced,
                                      placement, std::move(onShowingError));
    }

    virtual void Log(const std::string& msg) const {
        if (isLog)
            foundation::Debug::Log("###AdExp gameObject.name  : " + msg);
    }
};

}  // namespace ads
