/*
 * Drives one SDK interstitial from load to close. Initialize subscribes to the events, and the
 * SDK's own initialized event starts a Load; later events report the outcome to the base class
 * through OnLoaded, OnLoadingFailed, OnShowFailed and _OnClosed. Event handlers ignore ad unit ids
 * that do not contain this unit's identifier. tstamp links a show to its hidden event, which logs
 * the time between them.
 */
#include "ads/max_ads_interstitial_ad_unit.h"

#include "ads/ad_networks_manager.h"
#include "ads/max_amazon_dependent_caller.h"
#include "ads/mediation_sdk.h"
#include "ads/placements.h"
#include "engine/core/time.h"

namespace ads {
void MaxAdsInterstitialAdUnit::Initialize(bool consent, AdNetworksManager* manager) {
    _unitName = "interstitial";
    // Runs even when the identifier is invalid, so a unit that lost its identifier stops receiving
    // events.
    _subscriptions.RemoveAll();
    if (isIdentifierValid()) {
        platform::MediationEvents& all = Sdk().events();
        platform::FullscreenEvents& events = all.interstitial;
        // A weak pointer keeps the subscription from extending the unit's life. The unit must
        // already be owned by a shared_ptr here: otherwise this pointer is empty and the
        // initialized event is dropped.
        std::weak_ptr<AdUnit> weak = weak_from_this();
        _subscriptions.Add(all.sdkInitialized, [weak](platform::SdkConfiguration) {
            PostToMain([weak] {
                auto unit = std::static_pointer_cast<MaxAdsInterstitialAdUnit>(weak.lock());
                // Checked inside the posted task, since the unit may be destroyed or lose its
                // caller between the event and this moment.
                if (!unit || !unit->caller()) {
                    AdUnitEventDropped("sdk initialized", "interstitial");
                    return;
                }
                unit->OnSdkInitialized();
            });
        });
        using Self = MaxAdsInterstitialAdUnit;
        _subscriptions.Add(events.loaded, OnMainThread(&Self::OnLoadedEvent, "loaded"));
        _subscriptions.Add(events.loadFailed,
                           OnMainThread(&Self::OnLoadFailedEvent, "load failed"));
        _subscriptions.Add(events.displayFailed,
                           OnMainThread(&Self::OnDisplayFailedEvent, "display failed"));
        _subscriptions.Add(events.clicked, OnMainThread(&Self::OnClickedEvent, "clicked"));
        _subscriptions.Add(events.hidden, OnMainThread(&Self::OnHiddenEvent, "hidden"));
    }
    InterstitialAdUnit::Initialize(consent, manager);
}

void MaxAdsInterstitialAdUnit::Load() {
    // When loading is not possible now, RetryLoadAfter takes over and the status is left alone.
    if (!isCanLoad()) {
        RetryLoadAfter();
        return;
    }
    AdUnit::Load();
    Log("LOAD Inter max");
    if (AdNetworksHelper* services = helper()) {
        // Copied so that the delayed action does not depend on the unit still existing.
        const std::string id = identifier;
        SetPendingRequest(services->ActionDelayedMaxDepends(
            [id] { MaxAmazonDependentCaller::LoadInterstitial(id); }));
    }
}

void MaxAdsInterstitialAdUnit::_ShowAds() {
    _OnAdsShowTrigger();
    if (AdNetworksManager* manager = caller())
        manager->TriggerPauseForAds();
    // Taken before the show call, so the hidden event has a start time to subtract.
    tstamp = engine::Time::time();
    const std::string placement = Placements::Get();
    Log("Show with placements: " + placement);
    Sdk().ShowInterstitial(identifier, placement, "");
}

void MaxAdsInterstitialAdUnit::_AdsNotShowedHandler() {
    Log("not showed!");
}

void MaxAdsInterstitialAdUnit::Dispose() {
    _subscriptions.RemoveAll();
    AdUnit::Dispose();
}

void MaxAdsInterstitialAdUnit::OnSdkInitialized() {
    Load();
}

void MaxAdsInterstitialAdUnit::OnLoadedEvent(const std::string& adUnitId, platform::AdInfo) {
    // Containment, not equality: an identifier "ab" would also match the id "x_ab".
    if (adUnitId.find(identifier) != std::string::npos)
        OnLoaded();
}

void MaxAdsInterstitialAdUnit::OnLoadFailedEvent(const std::string& adUnitId, platform::AdError) {
    if (adUnitId.find(identifier) != std::string::npos)
        OnLoadingFailed();
}

void MaxAdsInterstitialAdUnit::OnDisplayFailedEvent(const std::string& adUnitId, platform::AdError,
                                                    platform::AdInfo) {
    if (adUnitId.find(identifier) != std::string::npos)
        OnShowFailed();
}

void MaxAdsInterstitialAdUnit::OnClickedEvent(const std::string& adUnitId, platform::AdInfo) {
    if (adUnitId.find(identifier) == std::string::npos)
        return;
    ++counterClick;
    AddTotal("click", "click++  ", counterClick);
}

void MaxAdsInterstitialAdUnit::OnHiddenEvent(const std::string& adUnitId, platform::AdInfo) {
    if (adUnitId.find(identifier) == std::string::npos)
        return;
    const double now = engine::Time::time();
    // A show at 100.0 hidden at 130.5 logs a delay of 30.5. From the next line on, tstamp holds
    // the hiding time, 130.5, until another show overwrites it.
    Log("@@@ HIDDEN ADS AT " + std::to_string(now) + " DELAY " + std::to_string(now - tstamp));
    tstamp = now;
    _OnClosed();
}

}  // namespace ads
