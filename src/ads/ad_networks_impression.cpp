// Paid impressions: the "ad_impression" analytics event and the caller notes it carries.
#include <cmath>

#include "ads/ad_networks_manager.h"
#include "platform/firebase.h"
#include "platform/service.h"

namespace ads {
namespace {

// Matches capitals only, anywhere in the text. REWARDED is tested before INTER because a format
// such as REWARDED_INTER contains both and must count as rewarded. A format with none of the three
// words gives none.
AdUnit::AdUnitType TypeOfFormat(const std::string& format) {
    if (format.find("REWARDED") != std::string::npos)
        return AdUnit::AdUnitType::rewarded_video;
    if (format.find("INTER") != std::string::npos)
        return AdUnit::AdUnitType::interstitial;
    if (format.find("BANNER") != std::string::npos)
        return AdUnit::AdUnitType::banner;
    return AdUnit::AdUnitType::none;
}

}  // namespace

void AdNetworksManager::OnAdRevenuePaidEvent(const std::string& adUnitId,
                                             const platform::AdInfo& adInfo) {
    // With the switch off the stored note is not picked either; it waits for the next impression
    // sent or is replaced.
    if (isSendImpressionEvent)
        SendImpressionParametersEventFirebase(adUnitId, adInfo);
}

void AdNetworksManager::SetMessageImpression(AdUnit::AdUnitType type, const std::string& message) {
    _lastShowedAdUnits[type] = message;
}

std::optional<std::string> AdNetworksManager::PickMessage(AdUnit::AdUnitType type) {
    const auto found = _lastShowedAdUnits.find(type);
    if (found == _lastShowedAdUnits.end())
        return std::nullopt;
    // The entry stays, with an empty text. After SetMessageImpression stores "shop", the first
    // pick gives "shop" and the next an empty string, so a note is attached to one impression
    // only.
    return std::exchange(found->second, std::string());
}

void AdNetworksManager::SendImpressionParametersEventFirebase(const std::string& /*adUnitId*/,
                                                              const platform::AdInfo& adInfo) {
    Log("Send ad_impression");
    const std::string note = PickMessage(TypeOfFormat(adInfo.adFormat)).value_or("");
    double revenue = adInfo.revenue;
    // Catches NaN and both infinities, so the event's value is a finite number.
    if (!std::isfinite(revenue)) {
        Log("ad_impression revenue is not a number; sent as 0");
        revenue = 0;
    }
    if (adInfo.networkName.empty() || adInfo.adUnitIdentifier.empty() || adInfo.adFormat.empty())
        Log("ad_impression with empty fields; sent as empty texts");
    const std::vector<platform::AnalyticsParameter> parameters = {
        {"ad_platform", std::string("MaxAds")},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adInfo.adUnitIdentifier},
        {"ad_format", adInfo.adFormat},
        {"value", revenue},
        {"currency", std::string("USD")},
        {"precision", adInfo.revenuePrecision},
        {"NetworkPlacement", adInfo.networkPlacement},
        {"Placement", adInfo.placement},
        {"CreativeIdentifier", adInfo.creativeIdentifier},
        {"CalledFrom", note},
    };
    for (const auto& [parameter, value] : parameters) {
        // std::get throws on the wrong alternative, so a parameter of a third type would need its
        // own branch here. to_string keeps six decimals: 0.0000004 is logged as 0.000000 while the
        // event carries the full value.
        const std::string text = std::holds_alternative<double>(value)
                                     ? std::to_string(std::get<double>(value))
                                     : std::get<std::string>(value);
        Log("ad_impression " + parameter + ": " + text);
    }
    platform::Service<platform::IAnalytics>::Get().LogEvent("ad_impression", parameters);
}

}  // namespace ads
