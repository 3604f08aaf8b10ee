// The service layer's process-wide managers placed in the game scene: remote
// configuration, its Firebase start-up and the native popups (the copies a reload places
// again remove themselves), and the start-up gate, built once and kept across scene
// loads: the consent manager with its dialog, the VPN checker and the advertising-id getter.
#pragma once

namespace scene {

inline constexpr const char* kGdprAcceptName = "GdprAccept";
inline constexpr const char* kGdprToggleAdsName = "GdprToggleAds";
inline constexpr const char* kGdprToggleAnalyticsName = "GdprToggleAnalytics";

void BuildServiceObjects();

}  // namespace scene
