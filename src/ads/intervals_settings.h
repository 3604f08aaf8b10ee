// The show-interval rule of an interstitial unit. Interim: every interval allows a show,
// until the interval rules land.
#pragma once

namespace ads {

class IntervalsSettings {
public:
    bool IsShowAllowed() const { return true; }
    float GetDelayCurrent() const { return 0.0f; }
    void SetAdsShowed();

    // An interstitial has been marked shown in this run of the app.
    static bool isShowedOnce();
};

}  // namespace ads
