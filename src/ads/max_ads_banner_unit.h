// A banner unit over the mediation SDK: creates, shows, hides and destroys the SDK banner
// of its identifier and follows its loaded and load-failed events.
#pragma once

#include "ads/banner_ad_unit.h"
#include "ads/sdk_subscriptions.h"
#include "platform/mediation_sdk.h"

namespace ads {

class MaxAdsBannerUnit : public BannerAdUnit {
public:
    using BannerAdUnit::BannerAdUnit;

    static constexpr float _TIME_TO_WAIT = 90.0f;

    platform::BannerPosition position() const { return ConvertPosition(adPosition); }
    static platform::BannerPosition ConvertPosition(Position pos);
    bool isBannerCreated() const { return _isBannerCreated; }

    void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;
    void Load() override;
    void Hide() override;
    void Dispose() override;

    bool isInitialized = false;  // subscribed to the SDK events

protected:
    void _ShowAds() override;
    void _AdsNotShowedHandler() override;
    std::string NotAllowedMessage() const override { return "MaxBanner NotAllowed"; }

private:
    void OnBannerLoaded(const std::string& adUnitId, platform::AdInfo info);
    void OnBannerLoadFailed(const std::string& adUnitId, platform::AdError error);
    void OnBannerClicked(const std::string& adUnitId, platform::AdInfo info);
    void DestroyBanner();

    bool _isBannerCreated = false;
    SdkSubscriptions _subscriptions;
};

}  // namespace ads
