/*
 * Passes set-up, disposal and the debug switch on to three independent unit groups and builds a
 * text that identifies the configuration from their contents.
 */
#include "ads/ads_settings.h"

namespace ads {
namespace {

template <class T>
std::string GroupId(const AdUnits<T>& units) {
    // A group may have no default unit. With no units at all, ID() gives "b_0_c_0b_0_c_0b_0_c_0":
    // the three parts are joined without a separator.
    const T* unit = units.adUnit();
    return "b_" + (unit ? unit->identifier : std::string("0")) + "_c_" +
           std::to_string(units.adUnitsCustom().size());
}

}  // namespace

AdsSettings::AdsSettings(AdUnitsBanners banners, AdUnitsInterstitials interstitials,
                         AdUnitsRewardeds rewardeds)
    : _bannerUnits(std::move(banners)),
      _interstitialUnits(std::move(interstitials)),
      _rewardedVideoUnits(std::move(rewardeds)) {}

void AdsSettings::Initialize(bool GDPRConcent, AdNetworksManager* caller) {
    _bannerUnits.Initialize(GDPRConcent, caller);
    _interstitialUnits.Initialize(GDPRConcent, caller);
    _rewardedVideoUnits.Initialize(GDPRConcent, caller);
}

void AdsSettings::Dispose() {
    _bannerUnits.Dispose();
    _interstitialUnits.Dispose();
    _rewardedVideoUnits.Dispose();
}

void AdsSettings::SetNotReadyDebug(bool value) {
    // Kept here as well, so isNotReadyDebug() can answer without asking the groups.
    _isDebug = value;
    _bannerUnits.SetNotReadyDebug(value);
    _interstitialUnits.SetNotReadyDebug(value);
    _rewardedVideoUnits.SetNotReadyDebug(value);
}

std::string AdsSettings::ID() const {
    return GroupId(_bannerUnits) + GroupId(_interstitialUnits) + GroupId(_rewardedVideoUnits);
}

}  // namespace ads
