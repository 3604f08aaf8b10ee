// The start-up gate of the service layer, built once and kept across scene loads: the
// consent manager with its dialog, the VPN checker and the advertising-id getter.
#pragma once

namespace scene {

inline constexpr const char* kGdprAcceptName = "GdprAccept";
inline constexpr const char* kGdprToggleAdsName = "GdprToggleAds";
inline constexpr const char* kGdprToggleAnalyticsName = "GdprToggleAnalytics";

// Does nothing when the objects already live (a later scene load).
void BuildStartUpGate();

}  // namespace scene
