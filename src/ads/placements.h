// The placement text every show passes to the SDK. Interim: the text of a placement not
// retrieved yet, until placements land.
#pragma once

#include <string>

namespace ads {

class Placements {
public:
    static void RetrievePlacements() {}
    static std::string Get() { return "max_placement_invalid"; }
};

}  // namespace ads
