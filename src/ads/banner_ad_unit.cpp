#include "ads/banner_ad_unit.h"

#include "ads/ad_networks_manager.h"
#include "engine/core/time.h"
#include "foundation/debug.h"

namespace ads {

void BannerAdUnit::Initialize(bool consent, AdNetworksManager* manager) {
    _unitType = AdUnitType::banner;
    AdUnit::Initialize(consent, manager);
    // A unit without identifier stops at the skip line: it has nothing to show.
    if (isShowOnLoad && isIdentifierValid()) {
        Log("Show banner on load");
        Show(true);
    }
}

void BannerAdUnit::Show(bool isForced) {
    if (!isIdentifierValid()) {
        Log("No identifier. Skip.");
        return;
    }
    AdUnit::Show(isForced);
}

void BannerAdUnit::Hide() {
    Log("Hide    " + std::to_string(engine::Time::time()));
    _timeShowWait = engine::Time::time();
    // A banner that failed or is still loading keeps its state, so its reload goes on.
    if (rawLoadStatus() == LoadStatus::showing)
        SetLoadStatus(LoadStatus::loaded);
    _isNeedToShow = false;
}

void BannerAdUnit::_ShowAds() {
    foundation::Debug::Log("### _caller.SetBannerOverlay(true);");
    if (AdNetworksManager* manager = caller(); manager && manager->isShowBannerOverlay)
        manager->SetBannerOverlay(true);
    _OnAdsShowTrigger();
}

}  // namespace ads
