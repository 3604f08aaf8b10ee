// The build's ad settings records: one per companion-app variant, each with its own
// identifiers, and the unit options every record shares.
#pragma once

#include <memory>

#include "ads/ads_settings.h"

namespace scene {

struct AdIdentifiers {
    const char* banner;
    const char* interstitial;
    const char* rewarded;
};

// A banner shown on load at the bottom; an interstitial 180 s after start and 120 s apart
// ("first_inter_delay", "inter_delay", both remote) behind an ad break; a rewarded unit.
std::shared_ptr<ads::AdsSettings> MakeAdsSettings(const AdIdentifiers& ids);

}  // namespace scene
