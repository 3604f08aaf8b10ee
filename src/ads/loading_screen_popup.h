// The ad-break screen in front of full-screen ads. Interim: the shape the ad units call,
// until the screen itself lands; no scene has one yet, so instance() is null.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace ads {

class AdUnit;

class LoadingScreenPopup : public engine::Component {
public:
    struct AdsLoadingScreenRemoteTiming {
        std::string RemoteKeyDefault;
        float _timing = 2.5f;
        bool _isRemote = false;
        std::string _keyRemote;
    };
    struct AdsLoadingScreenTimings {
        AdsLoadingScreenRemoteTiming _timeToShow;
        AdsLoadingScreenRemoteTiming _startingCount;
    };

    // The active screen of the scene, or null.
    static LoadingScreenPopup* instance();

    bool isAdsBreak = false;
    // Null for the screen's own defaults.
    void SetTimings(const AdsLoadingScreenTimings* timings);
    // Runs `onShow` once `unit` is loaded, else `onFail`.
    void Show(AdUnit& unit, std::function<void()> onShow, std::function<void()> onFail);
    void Hide() {}

private:
    const AdsLoadingScreenTimings* _timingsCurrent = nullptr;
};

}  // namespace ads
