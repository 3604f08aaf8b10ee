/*
 * Brings the ad units up in stages and answers the game's queries about them. Initialize retries
 * until the SDK is up, then AdoptSettings stores the settings and consent, and the first adoption
 * leads through OnMaxSdkInitialized to FinishInitialization, which subscribes to revenue events
 * and starts the units. _isInitialized turns true in that last step; until then the unit getters
 * return null. Settings adopted later replace the old ones after a Reset. The lambdas queued for
 * later hold an engine Ref to the manager and test it before use, as it may be gone by then.
 */
#include "ads/ad_networks_manager.h"

#include "ads/banner_overlay.h"
#include "ads/mediation_sdk.h"
#include "ads/placements.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/bool_text.h"
#include "foundation/debug.h"
#include "foundation/routines.h"
#include "spindrop/build_settings.h"

namespace ads {
namespace {

struct Statics {
    bool isLogging = false;
    IAdnetworksManager* current = nullptr;
    engine::Ref<engine::Component> currentHolder;  // the registered controller's component
};

Statics& Shared() {
    // The initializer runs once, so the reset hook is registered once, on first use. When the hook
    // runs it assigns fresh Statics, which drops the registered controller and turns logging off
    // until the next AwakeSingleton.
    static Statics statics = [] {
        engine::World::AddResetHook([] { Shared() = Statics{}; });
        return Statics{};
    }();
    return statics;
}

std::string ObjectName(IAdnetworksManager* manager) {
    return manager ? manager->gameObject().name : std::string("null");
}

}  // namespace

AdNetworksManager::AdNetworksManager()
    : maxSdkKey(spindrop::build::kMediationSdkKey), _helper(*this) {}

AdNetworksManager::~AdNetworksManager() = default;

IAdnetworksManager* AdNetworksManager::Current() {
    Statics& shared = Shared();
    // The raw pointer counts only while the Ref to its component holds; after that the manager
    // answers again and a new controller can be registered.
    if (shared.current && shared.currentHolder)
        return shared.current;
    return instance();
}

void AdNetworksManager::Current(IAdnetworksManager* manager) {
    Statics& shared = Shared();
    if (shared.current && shared.currentHolder) {
        foundation::Debug::LogError(
            "###AdNetworks: CurrentManager alreday set to : " + ObjectName(shared.current) +
            "   Can't set to " + ObjectName(manager));
        return;
    }
    // A null manager, or one that is no engine component, leaves nothing registered, since there
    // is no component whose lifetime could be followed.
    auto* component = dynamic_cast<engine::Component*>(manager);
    shared.current = component ? manager : nullptr;
    shared.currentHolder = component;
    foundation::Debug::Log("Set CurrentManager: " + ObjectName(manager));
}

void AdNetworksManager::Log(const std::string& msg) {
    if (Shared().isLogging)
        foundation::Debug::Log("### [ADS]: " + msg);
}

void AdNetworksManager::AwakeSingleton() {
    // Comes first because Log drops its lines until this flag is set.
    Shared().isLogging = _isLog;
    Log("Awake Adnetworks");
    mainThreadDispatcher();  // SDK events wait in its queue from the start
    if (autoInitialize && !_isInitialized)
        Initialize(settingsDefault, true);
    if (isShowBannerOverlay && isShowBannerOverlayAlways)
        Set_showBannerOverlayNow(true);
}

void AdNetworksManager::Start() {
    Placements::RetrievePlacements();
}

void AdNetworksManager::OnDestroy() {
    // Unsubscribes before the settings are disposed; revenue callbacks already queued in the
    // dispatcher are caught by their Ref test.
    _revenueSubscriptions.RemoveAll();
    if (_adsSettingsToUse)
        _adsSettingsToUse->Dispose();
    SingletonComponent::OnDestroy();
}

// --- start and consent -----------------------------------------------------------------

void AdNetworksManager::InitializeMaxSdk() {
    StartCoroutine(MaxSdkStart(this));
}

// Waits three frames before starting the SDK, then polls it once a frame. The end of the polling
// only writes a log line: isWaitInit is cleared by OnMaxSdkInitialized, and adoption is driven by
// Initialize's own retries.
engine::Task AdNetworksManager::MaxSdkStart(engine::Ref<AdNetworksManager> manager) {
    for (int frame = 0; frame < 3; ++frame)
        co_await engine::NextFrame{};
    manager->isWaitInit = true;
    Log("INIT 1");
    Log("INIT max init sdk");
    Sdk().InitializeSdk();
    while (!Sdk().IsInitialized())
        co_await engine::NextFrame{};
    Log("MAX Sdk INITED");
}

void AdNetworksManager::Initialize(bool GDPRConsent) {
    Initialize(settingsDefault, GDPRConsent);
}

void AdNetworksManager::Initialize(std::shared_ptr<AdsSettings> settings, bool GDPRConsent) {
    // Until the SDK is up nothing is stored: the call repeats itself every 0.3 s with the same
    // arguments. Before the first adoption isInitAllowed therefore stays false, and
    // _CheckForceInit has nothing to force.
    if (!Sdk().IsInitialized()) {
        engine::Ref<AdNetworksManager> self(this);
        foundation::Routines::ActionDelayed(
            [self, settings, GDPRConsent] {
                if (self)
                    self->Initialize(settings, GDPRConsent);
            },
            0.3f);
        return;
    }
    // Tested after the wait, so a default assigned while the SDK was starting is still picked up.
    if (!settings)
        settings = settingsDefault;
    if (!settings) {
        Log("INIT without settings: nothing to adopt");
        return;
    }
    AdoptSettings(std::move(settings), GDPRConsent);
}

void AdNetworksManager::AdoptSettings(std::shared_ptr<AdsSettings> settings, bool GDPRConsent) {
    const MaxAdsBannerUnit* defaultBanner = settings->bannerUnits().adUnit();
    Log("INIT");
    Log("INIT   " + (defaultBanner ? defaultBanner->identifier : std::string()) + "  " +
        foundation::BoolText(GDPRConsent));
    // `settings` is its own shared pointer, so the record survives Reset dropping
    // _adsSettingsToUse, even when both are the same one, as in a call from _CheckForceInit.
    if (_adsSettingsToUse)
        Reset();
    _gdprConcent = GDPRConsent;
    isInitAllowed = true;
    _adsSettingsToUse = std::move(settings);
    // Three cases. The first adoption starts the initialization step. One made after that step has
    // finished starts its units here. One in between, within the 0.1 s delay, does neither:
    // FinishInitialization will start whichever settings are current by then.
    if (!_isMaxInitSubscribed) {
        Log("INIT sub to max init event");
        OnMaxSdkInitialized(platform::SdkConfiguration{});
        _isMaxInitSubscribed = true;
        Log("INIT 2");
    } else if (_isInitialized) {
        // The SDK-initialized step runs once; settings adopted after it start at once.
        _adsSettingsToUse->Initialize(_gdprConcent, this);
    }
    StartCoroutine(ConsentTask(_gdprConcent));
}

// Static and given the consent by value: it needs no manager, and a later change of _gdprConcent
// does not alter what this run passes on.
engine::Task AdNetworksManager::ConsentTask(bool consent) {
    co_await engine::NextFrame{};
    Log("INIT set consent");
    Sdk().SetHasUserConsent(consent);
}

void AdNetworksManager::OnMaxSdkInitialized(platform::SdkConfiguration config) {
    Log(std::string("MaxSdk initialized! Consent: ") +
        platform::ConsentDialogStateName(config.consentDialogState) + " Init AdUnits!");
    isWaitInit = false;
    engine::Ref<AdNetworksManager> self(this);
    _helper.ActionDelayed(
        [self] {
            if (self)
                self->FinishInitialization();
        },
        0.1f);
}

void AdNetworksManager::FinishInitialization() {
    _isInitialized = true;
    // Set before the units start, because ActionDelayedMaxDepends measures from it and gives calls
    // in the first second the longer delay.
    _initTime = engine::Time::time();
    if (isMaxDebugging)
        Sdk().ShowMediationDebugger();
    Log("AdUnits Inited!");
    SubscribeRevenueEvents();
    if (_adsSettingsToUse)
        _adsSettingsToUse->Initialize(_gdprConcent, this);
}

void AdNetworksManager::SubscribeRevenueEvents() {
    // Clears earlier subscriptions so that a repeated call does not report an impression twice.
    _revenueSubscriptions.RemoveAll();
    engine::Ref<AdNetworksManager> self(this);
    auto onMain = [self](const std::string& adUnitId, platform::AdInfo info) {
        // Runs later from the dispatcher's queue, so it captures copies of the id and info; the
        // event's arguments may be gone by then.
        AllInOneMainThreadDispatcher::Enqueue([self, adUnitId, info] {
            if (self)
                self->OnAdRevenuePaidEvent(adUnitId, info);
        });
    };
    platform::MediationEvents& events = Sdk().events();
    _revenueSubscriptions.Add(events.interstitial.revenuePaid, onMain);
    _revenueSubscriptions.Add(events.rewarded.revenuePaid, onMain);
    _revenueSubscriptions.Add(events.banner.revenuePaid, onMain);
    _revenueSubscriptions.Add(events.mrec.revenuePaid, onMain);
}

engine::Coroutine AdNetworksManager::WaitForInit(std::function<void()> action) {
    return StartCoroutine(WaitForInitTask(this, std::move(action)));
}

engine::Task AdNetworksManager::WaitForInitTask(engine::Ref<AdNetworksManager> manager,
                                                std::function<void()> action) {
    Log("Waiting for init");
    while (!manager->_isInitialized)
        co_await engine::NextFrame{};
    action();
}

void AdNetworksManager::_CheckForceInit() {
    // Acts only between adoption and FinishInitialization, adopting the current settings and
    // consent again. The getters that call it still return null or false this time; the caller has
    // to ask again.
    if (!_isInitialized && isInitAllowed) {
        Log("###FORCE INIT11");
        Initialize(_adsSettingsToUse, _gdprConcent);
    }
}

void AdNetworksManager::Reset() {
    Log("Reset");
    HideBanner();
    if (_adsSettingsToUse) {
        _adsSettingsToUse->Dispose();
        _adsSettingsToUse.reset();
    }
}

// --- queries and switches --------------------------------------------------------------

BannerAdUnit* AdNetworksManager::GetBanner(const std::string& unitName) {
    // Unlike the two getters below, asking for a banner early does not call _CheckForceInit.
    if (!_isInitialized || !_adsSettingsToUse)
        return nullptr;
    return _adsSettingsToUse->bannerUnits().GetAdUnit(unitName);
}

InterstitialAdUnit* AdNetworksManager::GetInterstitial(const std::string& unitName) {
    if (!_isInitialized) {
        _CheckForceInit();
        return nullptr;
    }
    return _adsSettingsToUse ? _adsSettingsToUse->interstitialUnits().GetAdUnit(unitName) : nullptr;
}

RewardedAdUnit* AdNetworksManager::GetRewardedVideo(const std::string& unitName) {
    if (!_isInitialized) {
        _CheckForceInit();
        Log("GetRewardedVideo NOT INITED");
        return nullptr;
    }
    return _adsSettingsToUse ? _adsSettingsToUse->rewardedVideoUnits().GetAdUnit(unitName)
                             : nullptr;
}

bool AdNetworksManager::RewardedVideoLoaded(const std::string& unitName) {
    return IsRewardedVideoReady(unitName);
}

bool AdNetworksManager::IsRewardedVideoReady(const std::string& identifier) {
    if (!_isInitialized) {
        _CheckForceInit();
        return false;
    }
    const RewardedAdUnit* unit = GetRewardedVideo(identifier);
    return unit && unit->IsLoaded();
}

bool AdNetworksManager::IsInterstitialLoaded(const std::string& identifier) {
    if (!_isInitialized)
        return false;
    const InterstitialAdUnit* unit = GetInterstitial(identifier);
    return unit && unit->rawLoadStatus() == AdUnit::LoadStatus::loaded && !unit->isNotReadyDebug;
}

bool AdNetworksManager::IsShowingInterstitial() const {
    return _isInitialized && _adsSettingsToUse &&
           _adsSettingsToUse->interstitialUnits().isShowing();
}

bool AdNetworksManager::IsShowingRewardedVideo() const {
    return _adsSettingsToUse && _adsSettingsToUse->rewardedVideoUnits().isShowing();
}

bool AdNetworksManager::IsBannerShowing() const {
    return _isInitialized && _adsSettingsToUse && _adsSettingsToUse->bannerUnits().isShowing();
}

bool AdNetworksManager::AdsEnabled() const {
    // No stored value means enabled; any stored value but 1 means disabled.
    return engine::PlayerPrefs::GetInt(adsEnabledPlayerPrefString, 1) == 1;
}

void AdNetworksManager::SetAdsEnabled(bool enabled) {
    engine::PlayerPrefs::SetInt(adsEnabledPlayerPrefString, enabled ? 1 : 0);
}

void AdNetworksManager::DisableAds() {
    SetAdsEnabled(false);
    HideBanner();
}

void AdNetworksManager::AddAdsAllowChecker(BoolDelegate check) {
    _isAdsAllowed.push_back(std::move(check));
}

bool AdNetworksManager::IsAdsAllowed() const {
    bool allowed = true;
    for (const BoolDelegate& check : _isAdsAllowed)
        allowed = check ? check() : allowed;
    return allowed;
}

void AdNetworksManager::SetBlockLoading(bool value) {
    _isNotReadyDebug = value;
    if (_adsSettingsToUse)
        _adsSettingsToUse->SetNotReadyDebug(value);
}

void AdNetworksManager::TriggerPauseForAds() {
    Log("Trigger paause for ads");
    if (!onPauseForAds.empty()) {
        Log("Triggered paause for ads OK");
        onPauseForAds.Invoke();
    }
}

void AdNetworksManager::SetBannerOverlay(bool isBannerShowing) {
    if (isShowBannerOverlay)
        Set_showBannerOverlayNow(isBannerShowing);
}

bool AdNetworksManager::_showBannerOverlayNow() const {
    const engine::GameObject* overlay = _bannerOverlay.get();
    return overlay && overlay->activeSelf();
}

void AdNetworksManager::Set_showBannerOverlayNow(bool value) {
    // Created on first use as a child of the manager, then only switched, so even a first call
    // with false creates it. isShowBannerOverlay is not looked at here; SetBannerOverlay and
    // AwakeSingleton test it first.
    if (!_bannerOverlay) {
        _bannerOverlay = &engine::GameObject::Create("BannerOverlay", &transform());
        _bannerOverlay->AddComponent<BannerOverlay>();
    }
    _bannerOverlay->SetActive(value);
}

AllInOneMainThreadDispatcher& AdNetworksManager::mainThreadDispatcher() {
    if (!_mainThreadDispatcher) {
        // Looks for one already on the object first, so an existing dispatcher is reused, not
        // doubled.
        AllInOneMainThreadDispatcher* found = GetComponent<AllInOneMainThreadDispatcher>();
        _mainThreadDispatcher =
            found ? found : &gameObject().AddComponent<AllInOneMainThreadDispatcher>();
    }
    return *_mainThreadDispatcher;
}

double AdNetworksManager::secondsAfterInit() const {
    return engine::Time::time() - _initTime;
}

}  // namespace ads
