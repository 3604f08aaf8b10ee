// The manager's show operations: banners, interstitials, rewarded videos.
#include "ads/ad_networks_manager.h"
#include "ads/loading_screen_popup.h"
#include "engine/core/time.h"
#include "foundation/bool_text.h"
#include "prompts/mobile_native_popups_controller.h"

namespace ads {

// Before initialization the whole call is handed to WaitForInit and made again from there with
// copied arguments, so an early banner request is kept, where an early interstitial is dropped.
// The ads-enabled test therefore sees the state after initialization.
void AdNetworksManager::ShowBanner(const std::string& unitName, const std::string& placement,
                                   bool isForced) {
    Log("Show Banner (s) " + unitName + " " + placement + " " +
        std::to_string(engine::Time::time()));
    if (!_isInitialized) {
        WaitForInit([this, unitName, placement, isForced] {
            Log("Show Banner after waitInit ");
            ShowBanner(unitName, placement, isForced);
        });
        return;
    }
    if (!AdsEnabled()) {
        Log("#ADS: Calling banner but ads are not enabled");
        return;
    }
    if (BannerAdUnit* unit = GetBanner(unitName)) {
        unit->Show(isForced);
    } else {
        Log("No banner unit " + unitName);
    }
}

// Hides the main unit and every custom one, since the call does not say which is on screen. The
// overlay goes too, unless it is set to be always shown.
void AdNetworksManager::HideBanner() {
    Log("Hide Banner ? " + foundation::BoolText(_isInitialized));
    if (!_isInitialized || !_adsSettingsToUse)
        return;
    AdUnitsBanners& banners = _adsSettingsToUse->bannerUnits();
    if (MaxAdsBannerUnit* unit = banners.adUnit())
        unit->Hide();
    for (const auto& unit : banners.adUnitsCustom()) {
        if (unit)
            unit->Hide();
    }
    if (isShowBannerOverlay && !isShowBannerOverlayAlways)
        Set_showBannerOverlayNow(false);
}

// The overloads differ just in the arguments they fill in. The checks are all in
// ShowInterstitialWith, so a new rule belongs there; only ShowInterstitialNoTimers asks to skip
// the timers check.
void AdNetworksManager::ShowInterstitial() {
    ShowInterstitialWith(nullptr, "", false, false);
}

void AdNetworksManager::ShowInterstitial(const std::string& identifier) {
    ShowInterstitialWith(nullptr, identifier, false, false);
}

void AdNetworksManager::ShowInterstitial(Action onAdClosed) {
    ShowInterstitialWith(std::move(onAdClosed), "", false, false);
}

void AdNetworksManager::ShowInterstitial(Action onAdClosed, const std::string& identifier) {
    ShowInterstitialWith(std::move(onAdClosed), identifier, false, false);
}

void AdNetworksManager::ShowInterstitial(bool isForced, const std::string& identifier) {
    ShowInterstitialWith(nullptr, identifier, isForced, false);
}

void AdNetworksManager::ShowInterstitial(bool isForced, Action onAdClosed) {
    ShowInterstitialWith(std::move(onAdClosed), "", isForced, false);
}

void AdNetworksManager::ShowInterstitialNoTimers(const std::string& identifier) {
    ShowInterstitialWith(nullptr, identifier, false, true);
}

// The popup is one shared instance that would keep the values of the unit shown before, so both
// are set again ahead of each unit's Show.
void AdNetworksManager::ConfigureLoadingScreen(const AdUnitDelayed& unit) const {
    if (LoadingScreenPopup* screen = LoadingScreenPopup::instance()) {
        screen->isAdsBreak = unit.isShowAdBreakPopup();
        screen->SetTimings(unit.adsBreakingTimingsCurrent());
    }
}

void AdNetworksManager::ShowInterstitialWith(Action onAdClosed, const std::string& identifier,
                                             bool isForced, bool isSkipTimersCheck) {
    Log("Show Interstitial ...");
    if (!AdsEnabled()) {
        Log("NoAds");
        return;
    }
    // The request is not queued: the caller has to ask again once initialization is done. Neither
    // this nor the other early returns call onAdClosed.
    if (!_isInitialized) {
        _CheckForceInit();
        Log("Not initialized!");
        return;
    }
    if (IsShowingRewardedVideo()) {
        Log("Not showing interstitial! (Rewarded is showing now!)");
        return;
    }
    InterstitialAdUnit* unit = GetInterstitial(identifier);
    if (!unit) {
        Log("No interstitial unit " + identifier);
        return;
    }
    ConfigureLoadingScreen(*unit);
    unit->Show(std::move(onAdClosed), isForced, isSkipTimersCheck);
}

void AdNetworksManager::ShowRewardedVideo(ActionBool onRewardVideoWatched,
                                          const std::string& identifier, bool isForced,
                                          const std::string& /*placement*/, Action onShowingError) {
    Log("Show RewardedVideo...");
    // There is no AdsEnabled test here, in line with AdUnit::Show, which exempts rewarded videos
    // as well. A null unit covers both a missing initialization and an unknown identifier, and
    // both end in the popup and a false answer.
    RewardedAdUnit* unit = _isInitialized ? GetRewardedVideo(identifier) : nullptr;
    if (!_isInitialized)
        _CheckForceInit();
    if (unit) {
        ConfigureLoadingScreen(*unit);
        // Same result as loadStatus() == loaded: the debug flag makes a loaded unit count as not
        // ready. The callback is moved only inside this branch, so it is still intact for the
        // false answer below. An unloaded video is refused at once, even when isForced is set.
        if (unit->rawLoadStatus() == AdUnit::LoadStatus::loaded && !unit->isNotReadyDebug) {
            unit->SetOnErrorCallback(std::move(onShowingError));
            unit->Show(std::move(onRewardVideoWatched), isForced);
            return;
        }
    } else if (_isInitialized) {
        Log("No rewarded unit " + identifier);
    }
    ShowPopupAdsNotReady();
    // Callers read false as no reward; they wait for exactly one answer.
    if (onRewardVideoWatched)
        onRewardVideoWatched(false);
}

void AdNetworksManager::ShowPopupAdsNotReady() {
    prompts::MobileNativePopupsController::instance()->ShowMessage("", MESSAGE_ADS_NOT_READY, "Ok",
                                                                   nullptr, nullptr);
}

}  // namespace ads
