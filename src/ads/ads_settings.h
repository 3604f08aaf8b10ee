// One complete ad configuration: the banner, interstitial and rewarded units with their
// mediation identifiers and options (build data).
#pragma once

#include <string>

#include "ads/ad_units.h"
#include "ads/max_ads_banner_unit.h"
#include "ads/max_ads_interstitial_ad_unit.h"
#include "ads/max_ads_rewarded_ad_unit.h"

namespace ads {

using AdUnitsBanners = AdUnits<MaxAdsBannerUnit>;
using AdUnitsInterstitials = AdUnits<MaxAdsInterstitialAdUnit>;
using AdUnitsRewardeds = AdUnits<MaxAdsRewardedAdUnit>;

class AdsSettings {
public:
    AdsSettings() = default;
    AdsSettings(AdUnitsBanners banners, AdUnitsInterstitials interstitials,
                AdUnitsRewardeds rewardeds);

    AdUnitsBanners& bannerUnits() { return _bannerUnits; }
    AdUnitsInterstitials& interstitialUnits() { return _interstitialUnits; }
    AdUnitsRewardeds& rewardedVideoUnits() { return _rewardedVideoUnits; }

    // Banners, then interstitials, then rewarded units.
    void Initialize(bool GDPRConcent, AdNetworksManager* caller);
    void Dispose();

    bool isNotReadyDebug() const { return _isDebug; }
    void SetNotReadyDebug(bool value);

    // "b_" + default identifier ("0" without a default unit) + "_c_" + custom count, per
    // group in the order banner, interstitial, rewarded.
    std::string ID() const;

private:
    AdUnitsBanners _bannerUnits;
    AdUnitsInterstitials _interstitialUnits;
    AdUnitsRewardeds _rewardedVideoUnits;
    bool _isDebug = false;
};

}  // namespace ads
