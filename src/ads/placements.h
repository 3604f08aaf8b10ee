// The placement text every show passes to the SDK: the remote "max_placement", read once
// remote configuration has fetched, then any custom parts after a "|".
#pragma once

#include <string>
#include <vector>

namespace ads {

class Placements {
public:
    static constexpr const char* PLACEMENT_KEY_REMOTE = "max_placement";
    static constexpr const char* PLACEMENT_INVALID = "max_placement_invalid";

    // Reads the remote value now if fetched, else after the first update.
    static void RetrievePlacements();
    static void OnFirebaseUpdate();
    static void Set(const std::string& plc);
    // "max_placement_invalid" before Set; afterwards the remote text and the custom part.
    static std::string Get();
    // An empty identifier becomes "plc_" + the number of custom entries.
    static void AddPlacementCustom(const std::string& placement, std::string identifier);
};

// Stored placement options of a build; nothing reads them.
struct PlacementsSettings {
    std::vector<std::string> placementsToSet;
    bool isSetAdsIntervalPlacement = true;
};

}  // namespace ads
