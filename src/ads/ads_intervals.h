// The clock of the show intervals. Interim: nothing is recorded until the interval rules
// land.
#pragma once

namespace ads {

class AdsIntervals {
public:
    // A full-screen ad closed.
    static void OnAdsWatch() {}
};

}  // namespace ads
