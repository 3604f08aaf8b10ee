/*
 * Decides whether an interstitial may be shown now by comparing one delay with two clocks. The
 * delay depends on a flag shared by all units: until SetAdsShowed sets it, the first delay
 * applies, afterwards the normal one.
 */
#include "ads/intervals_settings.h"

#include "ads/ad_networks_manager.h"
#include "ads/ads_intervals.h"
#include "ads/remote_number.h"
#include "engine/core/world.h"

namespace ads {
namespace {

bool& ShowedOnce() {
    static bool showed = [] {
        // Registered once, on first use. A world reset thus starts a new run with the first delay
        // in force again.
        engine::World::AddResetHook([] { ShowedOnce() = false; });
        return false;
    }();
    return showed;
}

}  // namespace

void IntervalsSetting::InitCheck() const {
    if (isInited())
        return;
    _intervalNormal.emplace(KEY_REMOTE_INTER_DELAY, isRemote, remoteKeyCustom, delayBetweenAds);
    _intervalFirst.emplace(KEY_REMOTE_INTER_DELAY_FIRST, isRemoteFirst, remoteKeyFirstCustom,
                           delayFirst);
}

float IntervalsSetting::DelayCurrent() const {
    InitCheck();
    if (!isShowedOnce()) {
        const float first = _intervalFirst->Delay();
        // Zero is a real value and means no wait. A first delay of -1 with a normal delay of 30
        // gives 30.
        if (first >= 0) {
            AdNetworksManager::Log("delay0 " + NumberText(first));
            return first;
        }
        const float normal = _intervalNormal->Delay();
        AdNetworksManager::Log("delay1+ " + NumberText(normal));
        return normal;
    }
    return _intervalNormal->Delay();
}

bool IntervalsSetting::isAllowedToShow() const {
    // With a delay of 30, a start 100 s ago and a close 20 s ago refuse the show; at exactly 30 s
    // it is allowed.
    const double delay = DelayCurrent();
    return AdsIntervals::secondsAfterLastAds() >= delay &&
           AdsIntervals::secondsAfterInit() >= delay;
}

bool IntervalsSetting::isShowedOnce() {
    return ShowedOnce();
}

void IntervalsSettings::SetAdsShowed() {
    AdNetworksManager::Log("###### SET ADS SHOWED");
    ShowedOnce() = true;
}

bool IntervalsSettings::isShowedOnce() {
    return ShowedOnce();
}

}  // namespace ads
