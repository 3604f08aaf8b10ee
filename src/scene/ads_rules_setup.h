// The ad rules in the first scene, kept across loads: the daily-cap controller as the main
// ad controller, and the initializer chain (VPN gate, ads consent, companion apps) with
// one settings record per companion-app variant.
#pragma once

namespace scene {

inline constexpr const char* kSettingsOsmerinName = "AdSettingsOsmerin";
inline constexpr const char* kSettingsPalominoName = "AdSettingsPalomino";
inline constexpr const char* kSettingsBothName = "AdSettingsBoth";

// Does nothing when they already live (a later scene load).
void BuildAdsRules();

}  // namespace scene
