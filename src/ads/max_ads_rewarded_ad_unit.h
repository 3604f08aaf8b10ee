// A rewarded unit over the mediation SDK: loads and shows the SDK rewarded ad of its
// identifier and turns displayed, reward and hidden into the show's result.
#pragma once

#include "ads/rewarded_ad_unit.h"
#include "ads/sdk_subscriptions.h"
#include "platform/mediation_sdk.h"

namespace ads {

class MaxAdsRewardedAdUnit : public RewardedAdUnit {
public:
    using RewardedAdUnit::RewardedAdUnit;
    using RewardedAdUnit::Show;

    void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;
    void Load() override;
    void Show(ActionBool onRewardVideoWatched, bool isForced) override;
    void Dispose() override;

protected:
    void _ShowAds() override;
    void _AdsNotShowedHandler() override;
    std::string NotAllowedMessage() const override { return "MaxRewarded_ NotAllowed"; }

private:
    void OnLoadedEvent(const std::string& adUnitId, platform::AdInfo info);
    void OnLoadFailedEvent(const std::string& adUnitId, platform::AdError error);
    void OnDisplayedEvent(const std::string& adUnitId, platform::AdInfo info);
    void OnDisplayFailedEvent(const std::string& adUnitId, platform::AdError error,
                              platform::AdInfo info);
    void OnClickedEvent(const std::string& adUnitId, platform::AdInfo info);
    void OnHiddenEvent(const std::string& adUnitId, platform::AdInfo info);
    void OnRewardReceivedEvent(const std::string& adUnitId, platform::AdReward reward,
                               platform::AdInfo info);
    bool Matches(const std::string& adUnitId) const;

    SdkSubscriptions _subscriptions;
};

}  // namespace ads
