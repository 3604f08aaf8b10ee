/*
 * Holds the result callback and the reward flag of a rewarded show and delivers them once it ends.
 * Show stores and resets them; InvokeAndClear or _OnError empties them.
 */
#include "ads/rewarded_ad_unit.h"

#include "ads/ad_networks_manager.h"
#include "foundation/bool_text.h"

namespace ads {

void RewardedAdUnit::Initialize(bool consent, AdNetworksManager* manager) {
    _unitType = AdUnitType::rewarded_video;
    AdUnitDelayed::Initialize(consent, manager);
}

void RewardedAdUnit::Show(ActionBool onRewardVideoWatched, bool isForced) {
    _onRewardVideoWatchedCurrent = std::move(onRewardVideoWatched);
    Show(isForced);
}

void RewardedAdUnit::Show() {
    AdUnitDelayed::Show(true);
}

void RewardedAdUnit::Show(bool /*isForced*/) {
    _isRewarded = false;
    AdUnitDelayed::Show(true);
}

void RewardedAdUnit::InvokeAndClear() {
    Log("!! InvokeAndClear  " + foundation::BoolText(_isRewarded));
    // Copied because the callback may start another show, which resets the flag before the event
    // below is raised.
    const bool rewarded = _isRewarded;
    // Cleared before the call, so a callback that shows again keeps its own.
    ActionBool callback = std::exchange(_onRewardVideoWatchedCurrent, nullptr);
    _isRewarded = false;
    if (callback) {
        Log("INVOKE ");
        callback(rewarded);
    }
    // Raised even when no callback was stored.
    OnRewardVideoWatched.Invoke(rewarded);
}

void RewardedAdUnit::InvokeAndClear(bool isReward) {
    _isRewarded = isReward;
    InvokeAndClear();
}

void RewardedAdUnit::_OnError() {
    // Both callbacks are cleared before onError runs, so it can set up a new show without losing
    // that show's callbacks.
    Action onError = std::exchange(_onError, nullptr);
    _onRewardVideoWatchedCurrent = nullptr;
    _isRewarded = false;
    if (onError)
        onError();
}

void RewardedAdUnit::_OnClosed() {
    // The result goes out before the base class handles the closing.
    InvokeAndClear();
    AdUnitDelayed::_OnClosed();
}

void RewardedAdUnit::CountersReset(bool isTotal) {
    AdUnitDelayed::CountersReset(isTotal);
    // Resets either the stored total or this run's counter, not both.
    if (isTotal) {
        SetCounterRewardTotal(0);
    } else {
        counterReward = 0;
    }
}

int RewardedAdUnit::counterRewardTotal() const {
    return Total("rew");
}

void RewardedAdUnit::SetCounterRewardTotal(int value) {
    SetTotal("rew", value);
}

}  // namespace ads
