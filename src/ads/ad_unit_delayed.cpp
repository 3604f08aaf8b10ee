/*
 * Routes a full-screen show through the loading screen when one exists and through the plain
 * AdUnit show otherwise; closing the ad hides that screen and restarts the ad interval.
 */
#include "ads/ad_unit_delayed.h"

#include "ads/ad_networks_manager.h"
#include "ads/ads_intervals.h"

namespace ads {

const LoadingScreenPopup::AdsLoadingScreenTimings* AdUnitDelayed::adsBreakingTimingsCurrent()
    const {
    return _isAdsBreakCustomTimings ? &_adsBreakTimings : nullptr;
}

void AdUnitDelayed::Show(bool isForced) {
    LoadingScreenPopup* screen = LoadingScreenPopup::instance();
    if (!screen) {
        AdUnit::Show(isForced);
        return;
    }
    // A forced show goes on to the screen even with nothing loaded; an unforced one is refused
    // before the screen opens.
    if (!isForced && !IsLoaded()) {
        Log("Can't show with spinner (not loaded)");
        _AdsNotShowedHandler();
        return;
    }
    Log("Show with spinner...");
    // Weak, because the screen may call back after the unit is gone; the lock is then empty and
    // the callback does nothing.
    std::weak_ptr<AdUnit> weak = weak_from_this();
    screen->Show(
        *this,
        [weak] {
            if (auto unit = std::static_pointer_cast<AdUnitDelayed>(weak.lock())) {
                unit->Log("SHOW AFTER spinner");
                unit->StartShowing();
            }
        },
        [weak] {
            if (auto unit = std::static_pointer_cast<AdUnitDelayed>(weak.lock())) {
                unit->Log("Can't show AFTER spinner");
                unit->_AdsNotShowedHandler();
            }
        });
}

void AdUnitDelayed::_OnClosed() {
    Log("_Closed! (add cooldown) HideSpinner");
    HideLoadingScreen();
    // Stamped before the base handler runs, so code it triggers already sees the new ad time.
    AdsIntervals::OnAdsWatch();
    AdUnit::_OnClosed();
}

}  // namespace ads
