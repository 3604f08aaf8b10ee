// A full-screen unit: its show passes through the loading screen (an ad break) when the
// scene has one.
#pragma once

#include <optional>

#include "ads/ad_unit.h"
#include "ads/loading_screen_popup.h"

namespace ads {

class AdUnitDelayed : public AdUnit {
public:
    using AdUnit::AdUnit;
    using AdUnit::Show;

    bool isShowAdBreakPopup() const { return _isShowAdsBreakPopup; }
    // This unit's own ad-break timings when it uses them, else none (the screen's defaults).
    const LoadingScreenPopup::AdsLoadingScreenTimings* adsBreakingTimingsCurrent() const;

    void Show(bool isForced) override;
    void _OnClosed() override;

    // Build data of the unit.
    bool _isShowAdsBreakPopup = false;
    bool _isAdsBreakCustomTimings = false;
    LoadingScreenPopup::AdsLoadingScreenTimings _adsBreakTimings;

protected:
    bool isFullscreen() const override { return true; }
};

}  // namespace ads
