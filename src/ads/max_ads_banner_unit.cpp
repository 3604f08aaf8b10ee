/*
 * Keeps one SDK banner in step with the unit's load status. Initialize subscribes to the banner
 * events, Load queues a creation request, and the loaded or load-failed event then moves the
 * status on. _isBannerCreated records that a creation was requested, so the next Load destroys
 * that banner before asking for another. Handlers filter by identifier because the events are
 * shared by the whole SDK.
 */
#include "ads/max_ads_banner_unit.h"

#include "ads/ad_networks_manager.h"
#include "ads/max_amazon_dependent_caller.h"
#include "ads/mediation_sdk.h"
#include "ads/placements.h"

namespace ads {
platform::BannerPosition MaxAdsBannerUnit::ConvertPosition(Position pos) {
    // Any position other than Top ends up at the bottom centre.
    return pos == Position::Top ? platform::BannerPosition::TopCenter
                                : platform::BannerPosition::BottomCenter;
}

void MaxAdsBannerUnit::Initialize(bool consent, AdNetworksManager* manager) {
    _unitName = "banner";
    // Without a valid identifier only the base is initialized: no event is subscribed and
    // isInitialized keeps its value.
    if (!isIdentifierValid()) {
        BannerAdUnit::Initialize(consent, manager);
        return;
    }
    // Dropping earlier subscriptions keeps a repeated Initialize from handling each event twice,
    // which would count one click as two.
    _subscriptions.RemoveAll();
    platform::BannerEvents& events = Sdk().events().banner;
    _subscriptions.Add(events.loaded,
                       OnMainThread(&MaxAdsBannerUnit::OnBannerLoaded, "banner loaded"));
    _subscriptions.Add(events.loadFailed,
                       OnMainThread(&MaxAdsBannerUnit::OnBannerLoadFailed, "banner load failed"));
    _subscriptions.Add(events.clicked,
                       OnMainThread(&MaxAdsBannerUnit::OnBannerClicked, "banner clicked"));
    isInitialized = true;
    BannerAdUnit::Initialize(consent, manager);
}

void MaxAdsBannerUnit::Load() {
    const LoadStatus status = loadStatus();
    // Only none and failed go on, so a banner that is loading, loaded or showing is not replaced.
    if (status != LoadStatus::none && status != LoadStatus::failed)
        return;
    if (!isCanLoad()) {
        RetryLoadAfter();
        return;
    }
    DestroyBanner();
    // If helper() is null the status stays none, so a later Load passes the check above and can
    // try again.
    SetLoadStatus(LoadStatus::none);
    AdNetworksHelper* services = helper();
    if (!services)
        return;
    const std::string id = identifier;
    const platform::BannerPosition pos = position();
    // The lambda holds copies of the identifier and position, so running it later does not touch
    // this unit.
    SetPendingRequest(services->ActionDelayedMaxDepends(
        [id, pos] { MaxAmazonDependentCaller::CreateBanner(id, pos); }));
    SetLoadStatus(LoadStatus::loading);
    _isBannerCreated = true;
}

void MaxAdsBannerUnit::DestroyBanner() {
    if (!_isBannerCreated)
        return;
    Sdk().DestroyBanner(identifier);
    _isBannerCreated = false;
}

void MaxAdsBannerUnit::_ShowAds() {
    BannerAdUnit::_ShowAds();
    const std::string placement = Placements::Get();
    Log("Show with placements: " + placement);
    // ShowBanner takes no placement, so it has to be set on the banner beforehand.
    Sdk().SetBannerPlacement(identifier, placement);
    Log("Show banner");
    Sdk().ShowBanner(identifier);
}

void MaxAdsBannerUnit::_AdsNotShowedHandler() {
    Log("not showed!");
}

void MaxAdsBannerUnit::Hide() {
    BannerAdUnit::Hide();
    if (isIdentifierValid())
        Sdk().HideBanner(identifier);
}

void MaxAdsBannerUnit::Dispose() {
    AdUnit::Dispose();
    if (!isIdentifierValid())
        return;
    // An SDK dropped since took its banners with it.
    if (_subscriptions.isCurrentSdk())
        Sdk().DestroyBanner(identifier);
    _subscriptions.RemoveAll();
    isInitialized = false;
    _isBannerCreated = false;
}

void MaxAdsBannerUnit::OnBannerLoaded(const std::string& adUnitId, platform::AdInfo) {
    // Matches when the reported id contains the identifier; equality is not required.
    if (adUnitId.find(identifier) == std::string::npos)
        return;
    // The SDK refreshes a banner on screen by itself; each refresh reports it loaded.
    if (rawLoadStatus() == LoadStatus::showing) {
        Log("Refreshed while showing");
        // A refresh only puts the status back to loaded; OnLoaded is not run again for it.
        SetLoadStatus(LoadStatus::loaded);
        return;
    }
    OnLoaded();
}

void MaxAdsBannerUnit::OnBannerLoadFailed(const std::string& adUnitId, platform::AdError) {
    if (adUnitId.find(identifier) != std::string::npos)
        OnLoadingFailed();
}

void MaxAdsBannerUnit::OnBannerClicked(const std::string& adUnitId, platform::AdInfo) {
    if (adUnitId.find(identifier) == std::string::npos)
        return;
    ++counterClick;
    AddTotal("click", "click++  ", counterClick);
}

}  // namespace ads
