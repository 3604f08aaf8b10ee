/*
 * Turns a rewarded show into one true or false answer for its requester. Show either refuses at
 * once with false, passes the request to the default unit, or stores the callback and starts the
 * base show. During the show the displayed event clears _isRewarded, the reward event sets it, and
 * the hidden event delivers it through InvokeAndClear. A failed display ends in the error callback
 * if one is set, else in a false result.
 */
#include "ads/max_ads_rewarded_ad_unit.h"

#include "ads/ad_networks_manager.h"
#include "ads/loading_screen_popup.h"
#include "ads/max_amazon_dependent_caller.h"
#include "ads/placements.h"
#include "platform/service.h"

namespace ads {
namespace {

// Has the same name and signature as the function in ads/mediation_sdk.h. Including that header
// here as well would make the unqualified Sdk() calls ambiguous.
platform::IMediationSdk& Sdk() {
    return platform::Service<platform::IMediationSdk>::Get();
}

}  // namespace

void MaxAdsRewardedAdUnit::Initialize(bool consent, AdNetworksManager* manager) {
    _unitName = "rewarded";
    // Set here because the call below goes straight to AdUnitDelayed::Initialize, bypassing
    // RewardedAdUnit::Initialize, which would otherwise set it.
    _unitType = AdUnitType::rewarded_video;
    _subscriptions.RemoveAll();
    if (isIdentifierValid()) {
        using Self = MaxAdsRewardedAdUnit;
        platform::RewardedEvents& events = Sdk().events().rewarded;
        _subscriptions.Add(events.loaded, OnMainThread(&Self::OnLoadedEvent, "loaded"));
        _subscriptions.Add(events.loadFailed,
                           OnMainThread(&Self::OnLoadFailedEvent, "load failed"));
        _subscriptions.Add(events.displayed, OnMainThread(&Self::OnDisplayedEvent, "displayed"));
        _subscriptions.Add(events.displayFailed,
                           OnMainThread(&Self::OnDisplayFailedEvent, "display failed"));
        _subscriptions.Add(events.clicked, OnMainThread(&Self::OnClickedEvent, "clicked"));
        _subscriptions.Add(events.hidden, OnMainThread(&Self::OnHiddenEvent, "hidden"));
        _subscriptions.Add(events.rewardReceived,
                           OnMainThread(&Self::OnRewardReceivedEvent, "reward received"));
    }
    AdUnitDelayed::Initialize(consent, manager);
    if (!isIdentifierValid())
        Log("No identifier - skip");
}

void MaxAdsRewardedAdUnit::Load() {
    // A load that is not possible now is left to RetryLoadAfter, with no request sent to the SDK.
    if (!isCanLoad()) {
        RetryLoadAfter();
        return;
    }
    MaxAmazonDependentCaller::LoadRewardedAd(identifier);
    AdUnit::Load();
    if (AdNetworksHelper* services = helper()) {
        const std::string id = identifier;
        SetPendingRequest(services->ActionDelayedMaxDepends(
            [id] { MaxAmazonDependentCaller::LoadRewardedAd(id); }));
    }
}

// Each refusal answers the callback with false so the requester is not left waiting; an empty
// callback is accepted. The checks come before the callback is stored, because storing it first
// would overwrite the callback of a show still under way.
void MaxAdsRewardedAdUnit::Show(ActionBool onRewardVideoWatched, bool isForced) {
    if (!IsAdsAllowed()) {
        Log("MaxRewarded NotAllowed");
        if (onRewardVideoWatched)
            onRewardVideoWatched(false);
        return;
    }
    if (isIdentifierValid()) {
        if (isWaitForShowing() || rawLoadStatus() == LoadStatus::showing) {
            // The show under way keeps its own callback; this request gets its one answer.
            Log("Show skip, cuz unit already waiting for showing!");
            if (onRewardVideoWatched)
                onRewardVideoWatched(false);
            return;
        }
        const LoadingScreenPopup* screen = LoadingScreenPopup::instance();
        if (screen && screen->isHoldingRequest()) {
            // The screen runs one request's actions: taking its place would leave the first
            // caller without an answer.
            Log("Show skip, cuz the ad break holds another request!");
            if (onRewardVideoWatched)
                onRewardVideoWatched(false);
            return;
        }
        _onRewardVideoWatchedCurrent = std::move(onRewardVideoWatched);
        // isForced has no effect on this path: the base clears _isRewarded and shows as forced
        // whatever the value.
        RewardedAdUnit::Show(isForced);
        return;
    }
    Log("(default_identifier) intervals is OK - show default ads");
    // The cast is unchecked, so the default unit of this type must be a RewardedAdUnit.
    auto* fallback = static_cast<RewardedAdUnit*>(GetDefaultUnitSameType());
    // The default unit must have a valid identifier of its own; otherwise the request ends here
    // with false and is not handed on again.
    if (fallback && fallback != this && fallback->isIdentifierValid()) {
        fallback->Show(std::move(onRewardVideoWatched), isForced);
    } else {
        Log("No default unit to show");
        if (onRewardVideoWatched)
            onRewardVideoWatched(false);
    }
}

void MaxAdsRewardedAdUnit::_ShowAds() {
    _OnAdsShowTrigger();
    if (AdNetworksManager* manager = caller())
        manager->TriggerPauseForAds();
    const std::string placement = Placements::Get();
    Log("Show with placements: " + placement);
    Sdk().ShowRewardedAd(identifier, placement, "");
}

void MaxAdsRewardedAdUnit::_AdsNotShowedHandler() {
    Log("Not showed! OnReward(false)");
    // A show that did not happen must report false, and InvokeAndClear reports whatever this flag
    // holds.
    _isRewarded = false;
    InvokeAndClear();
}

void MaxAdsRewardedAdUnit::Dispose() {
    AdUnit::Dispose();
    _subscriptions.RemoveAll();
}

bool MaxAdsRewardedAdUnit::Matches(const std::string& adUnitId) const {
    // True when the reported id contains the identifier, even with other text around it.
    return adUnitId.find(identifier) != std::string::npos;
}

void MaxAdsRewardedAdUnit::OnLoadedEvent(const std::string& adUnitId, platform::AdInfo) {
    if (!Matches(adUnitId))
        return;
    Log("OnRewardedAdLoadedEvent");
    OnLoaded();
}

void MaxAdsRewardedAdUnit::OnLoadFailedEvent(const std::string& adUnitId, platform::AdError) {
    if (!Matches(adUnitId))
        return;
    Log("OnRewardedAdLoadFailedEvent");
    OnLoadingFailed();
}

void MaxAdsRewardedAdUnit::OnDisplayedEvent(const std::string& adUnitId, platform::AdInfo) {
    if (!Matches(adUnitId))
        return;
    Log("OnRewardedAdDisplayedEvent");
    // Counts displays, whether or not a reward follows.
    ++counterReward;
    AddTotal("rew", "rew++  ", counterReward);
    _isRewarded = false;
}

void MaxAdsRewardedAdUnit::OnDisplayFailedEvent(const std::string& adUnitId,
                                                platform::AdError error, platform::AdInfo) {
    if (!Matches(adUnitId))
        return;
    Log("OnRewardedAdFailedToDisplayEvent code: " + std::to_string(error.code));
    OnShowFailed();
    // Only one of the two callbacks runs. _OnError drops the stored result callback without
    // calling it and does not raise OnRewardVideoWatched; the other branch reports false to both.
    if (IsHasOnErrorCallback()) {
        Log("ErrorCallback - EXIST.");
        _OnError();
    } else {
        Log("NO ErrorCallback - Invoke&Clear");
        _isRewarded = false;
        InvokeAndClear();
    }
}

void MaxAdsRewardedAdUnit::OnClickedEvent(const std::string&, platform::AdInfo) {
    ++counterClick;
    AddTotal("click", "click++  ", counterClick);
}

void MaxAdsRewardedAdUnit::OnHiddenEvent(const std::string& adUnitId, platform::AdInfo) {
    if (!Matches(adUnitId))
        return;
    Log("OnRewardedAdHiddenEvent");
    // Displayed, reward, hidden gives true here; displayed, hidden gives false.
    InvokeAndClear();
    // Calls the AdUnitDelayed version on purpose: RewardedAdUnit::_OnClosed would run
    // InvokeAndClear again and raise OnRewardVideoWatched a second time, with false.
    AdUnitDelayed::_OnClosed();
}

void MaxAdsRewardedAdUnit::OnRewardReceivedEvent(const std::string& adUnitId, platform::AdReward,
                                                 platform::AdInfo) {
    const bool match = Matches(adUnitId);
    Log("Rewarded " + adUnitId + "  " + identifier + " " + (match ? "True" : "False"));
    // Only records the grant; the requester hears of it when the ad is hidden.
    if (match)
        _isRewarded = true;
}

}  // namespace ads
