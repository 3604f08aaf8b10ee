/*
 * Forwards banner creation and ad loads to the SDK that Sdk() returns at the moment of the call.
 */
#include "ads/max_amazon_dependent_caller.h"

#include "ads/mediation_sdk.h"

namespace ads {
void MaxAmazonDependentCaller::CreateBanner(const std::string& identifier,
                                            platform::BannerPosition pos) {
    Sdk().CreateBanner(identifier, pos);
    // The width is addressed by identifier, so it follows the creation.
    Sdk().SetBannerWidth(identifier, 320);
}

void MaxAmazonDependentCaller::LoadInterstitial(const std::string& identifier) {
    Sdk().LoadInterstitial(identifier);
}

void MaxAmazonDependentCaller::LoadRewardedAd(const std::string& identifier) {
    Sdk().LoadRewardedAd(identifier);
}

}  // namespace ads
