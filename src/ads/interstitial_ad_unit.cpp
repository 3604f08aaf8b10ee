/*
 * Checks the show intervals, then shows this unit or hands the request to the default unit of the
 * same type. The close callback is stored in the unit that really shows the ad. When that ad
 * closes, the work is queued to the dispatcher, which runs the callback and then loads the next
 * ad.
 */
#include "ads/interstitial_ad_unit.h"

#include "ads/ad_networks_manager.h"
#include "ads/all_in_one_main_thread_dispatcher.h"

namespace ads {

void InterstitialAdUnit::Initialize(bool consent, AdNetworksManager* manager) {
    _unitType = AdUnitType::interstitial;
    AdUnitDelayed::Initialize(consent, manager);
}

float InterstitialAdUnit::GetDelayCurrent() const {
    return intervals.DelayCurrent();
}

bool InterstitialAdUnit::IsShowAllowed() const {
    return intervals.isAdsAllowed();
}

bool InterstitialAdUnit::IsReady() const {
    return IsLoaded() && IsShowAllowed();
}

void InterstitialAdUnit::Show() {
    Show(nullptr, false, false);
}

void InterstitialAdUnit::Show(Action onClosed) {
    Show(std::move(onClosed), false, false);
}

void InterstitialAdUnit::Show(bool isForced) {
    Show(nullptr, isForced, false);
}

void InterstitialAdUnit::Show(Action onClosed, bool isForced, bool isSkipTimerCheck) {
    // Used for the handover from a unit without identifier: that unit has already passed its own
    // intervals, so those of the default unit are not consulted.
    if (isSkipTimerCheck) {
        _isSkipTimeCheck = true;
        ShowWithinIntervals(std::move(onClosed), isForced);
        return;
    }
    const bool allowed = IsShowAllowed();
    Action closeCallback = [onClosed = std::move(onClosed), this] {
        if (onClosed)
            onClosed();
        intervals.SetAdsShowed();
    };
    _isSkipTimeCheck = false;
    if (!allowed) {
        Log("Showing NOT ALLOWED BY INTERVALS");
        return;
    }
    ShowWithinIntervals(std::move(closeCallback), isForced);
}

void InterstitialAdUnit::ShowWithinIntervals(Action closeCallback, bool isForced) {
    if (isIdentifierValid()) {
        _onClosedCurrent = std::move(closeCallback);
        AdUnitDelayed::Show(isForced);
        return;
    }
    Log("(default_identifier) intervals is OK - show default ads");
    auto* fallback = static_cast<InterstitialAdUnit*>(GetDefaultUnitSameType());
    // Requiring a valid identifier ends the handover after one step, as the default unit then
    // shows itself.
    if (fallback && fallback != this && fallback->isIdentifierValid()) {
        fallback->Show(std::move(closeCallback), isForced, true);
    } else {
        Log("No default unit to show");
    }
}

void InterstitialAdUnit::_OnAdsShowTrigger() {
    AdUnit::_OnAdsShowTrigger();
    // After a handover the show is marked by the wrapped close callback instead, through the unit
    // that was asked first.
    if (!_isSkipTimeCheck)
        intervals.SetAdsShowed();
}

void InterstitialAdUnit::_OnClosed() {
    // The queued action may run after the unit is gone, so it holds a weak pointer and drops the
    // event in that case.
    std::weak_ptr<AdUnit> weak = weak_from_this();
    AllInOneMainThreadDispatcher::Enqueue([weak] {
        auto unit = std::static_pointer_cast<InterstitialAdUnit>(weak.lock());
        if (!unit || !unit->caller()) {
            AdUnitEventDropped("closed", "interstitial");
            return;
        }
        // The qualified name bypasses virtual dispatch, which would come back here and queue the
        // close again without end.
        unit->AdUnitDelayed::_OnClosed();
        // Emptied before the call, so a callback that starts another show can store a new one
        // without losing it.
        if (Action closed = std::exchange(unit->_onClosedCurrent, nullptr))
            closed();
        unit->Load();
    });
}

}  // namespace ads
