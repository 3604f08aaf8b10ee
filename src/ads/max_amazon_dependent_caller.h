// The one place through which banner creation and the two ad loads reach the SDK.
#pragma once

#include <string>

#include "platform/mediation_sdk.h"

namespace ads {

class MaxAmazonDependentCaller {
public:
    // Creates the SDK banner at `pos` with the width of 320.
    static void CreateBanner(const std::string& identifier, platform::BannerPosition pos);
    static void LoadInterstitial(const std::string& identifier);
    static void LoadRewardedAd(const std::string& identifier);
};

}  // namespace ads
