#include "scene/ads_records.h"

namespace scene {
namespace {

constexpr float kDelayBetweenAds = 60;  // seconds
constexpr float kDelayFirst = 30;       // seconds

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
