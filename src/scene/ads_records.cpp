#include "scene/ads_records.h"

namespace scene {
namespace {

// A new player sees a few levels before the first interstitial; the remote keys override.
constexpr float kDelayBetweenAds = 120;  // seconds
constexpr float kDelayFirst = 180;       // seconds

}  // namespace

std::shared_ptr<ads::AdsSettings> MakeAdsSettings(const AdIdentifiers& ids) {
    auto banner = std::make_shared<ads::MaxAdsBannerUnit>("", ids.banner);
    banner->adPosition = ads::BannerAdUnit::Position::Bottom;
    banner->isShowOnLoad = true;
    auto interstitial = std::make_shared<ads::MaxAdsInterstitialAdUnit>("", ids.interstitial);
    interstitial->_isShowAdsBreakPopup = true;
    ads::IntervalsSetting& rule = interstitial->intervals.intervals;
    rule.delayBetweenAds = kDelayBetweenAds;
    rule.isRemote = true;
    rule.delayFirst = kDelayFirst;
    rule.isRemoteFirst = true;
    return std::make_shared<ads::AdsSettings>(
        ads::AdUnitsBanners(std::move(banner)), ads::AdUnitsInterstitials(std::move(interstitial)),
        ads::AdUnitsRewardeds(std::make_shared<ads::MaxAdsRewardedAdUnit>("", ids.rewarded)));
}

}  // namespace scene
