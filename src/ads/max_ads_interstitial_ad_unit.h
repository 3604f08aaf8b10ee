// An interstitial unit over the mediation SDK: loads and shows the SDK interstitial of its
// identifier and follows its events.
#pragma once

#include "ads/interstitial_ad_unit.h"
#include "ads/sdk_subscriptions.h"
#include "platform/mediation_sdk.h"

namespace ads {

class MaxAdsInterstitialAdUnit : public InterstitialAdUnit {
public:
    using InterstitialAdUnit::InterstitialAdUnit;

    void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;
    void Load() override;
    void Dispose() override;

    double tstamp = 0;  // engine clock at the last show

protected:
    void _ShowAds() override;
    void _AdsNotShowedHandler() override;
    std::string NotAllowedMessage() const override { return "MaxInter NotAllowed"; }

private:
    void OnSdkInitialized();
    void OnLoadedEvent(const std::string& adUnitId, platform::AdInfo info);
    void OnLoadFailedEvent(const std::string& adUnitId, platform::AdError error);
    void OnDisplayFailedEvent(const std::string& adUnitId, platform::AdError error,
                              platform::AdInfo info);
    void OnClickedEvent(const std::string& adUnitId, platform::AdInfo info);
    void OnHiddenEvent(const std::string& adUnitId, platform::AdInfo info);

    SdkSubscriptions _subscriptions;
};

}  // namespace ads
