// The show-interval rule of an interstitial unit: the delay before the first
// interstitial of a run and the delay between interstitials, each with its remote key.
#pragma once

#include <optional>
#include <string>

#include "ads/remote_interval.h"

namespace ads {

class IntervalsSetting {
public:
    static constexpr const char* KEY_REMOTE_INTER_DELAY = "inter_delay";
    static constexpr const char* KEY_REMOTE_INTER_DELAY_FIRST = "first_inter_delay";

    // Build data.
    float delayBetweenAds = 0;
    bool isRemote = false;
    std::string remoteKeyCustom;
    float delayFirst = -1;  // negative: the first interstitial waits delayBetweenAds
    bool isRemoteFirst = false;
    std::string remoteKeyFirstCustom;

    void InitCheck() const;
    bool isInited() const { return _intervalNormal.has_value(); }
    // Seconds the next interstitial must wait after start and after the last close.
    float DelayCurrent() const;
    bool isAllowedToShow() const;
    static bool isShowedOnce();

private:
    // Built on first use from the build data above.
    mutable std::optional<RemoteInterval> _intervalNormal;
    mutable std::optional<RemoteInterval> _intervalFirst;
};

class IntervalsSettings {
public:
    IntervalsSetting intervals;

    float DelayCurrent() const { return intervals.DelayCurrent(); }
    bool isAdsAllowed() const { return intervals.isAllowedToShow(); }
    // Marks an interstitial shown for the rest of the run (every unit's first delay ends).
    void SetAdsShowed();
    IntervalsSetting& GetCurrentRule() { return intervals; }

    static bool isShowedOnce();
};

}  // namespace ads
