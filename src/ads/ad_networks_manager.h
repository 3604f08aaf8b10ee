// The ad layer over the mediation SDK: starts the SDK, adopts one settings record, passes
// the consent on, initializes the units, offers the game its show and query operations
// and reports every paid impression as "ad_impression". Process-wide; the game reaches it
// through AdNetworksManager::Current().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_networks_helper.h"
#include "ads/ad_unit.h"
#include "ads/ads_settings.h"
#include "ads/all_in_one_main_thread_dispatcher.h"
#include "ads/iadnetworks_initializer.h"
#include "ads/iadnetworks_manager.h"
#include "ads/sdk_subscriptions.h"
#include "engine/core/event.h"
#include "foundation/singleton_component.h"
#include "platform/mediation_sdk.h"

namespace ads {

class AdNetworksManager final : public foundation::SingletonComponent<AdNetworksManager>,
                                public IAdnetworksManager,
                                public IAdnetworksInitializer {
public:
    using BoolDelegate = std::function<bool()>;

    static constexpr const char* MESSAGE_ADS_NOT_READY =
        "Ads are not ready. Please wait and try again.";

    AdNetworksManager();
    AdNetworksManager(const AdNetworksManager&) = delete;
    AdNetworksManager& operator=(const AdNetworksManager&) = delete;
    ~AdNetworksManager() override;

    // The registered main ad controller, else the manager itself.
    static IAdnetworksManager* Current();
    // Registers the main ad controller once; a second one is refused with an error line.
    static void Current(IAdnetworksManager* manager);
    // "### [ADS]: " + msg to the debug log while logging is on.
    static void Log(const std::string& msg);

    engine::GameObject& gameObject() const override { return Component::gameObject(); }

    // --- start and consent
    void Initialize(bool GDPRConsent) override;
    void Initialize(std::shared_ptr<AdsSettings> settings, bool GDPRConsent) override;
    // Starts the SDK (the consent manager calls this).
    void InitializeMaxSdk();
    void OnMaxSdkInitialized(platform::SdkConfiguration config);
    engine::Coroutine WaitForInit(std::function<void()> action);
    void Reset();

    // --- queries and switches
    BannerAdUnit* GetBanner(const std::string& name) override;
    InterstitialAdUnit* GetInterstitial(const std::string& name) override;
    RewardedAdUnit* GetRewardedVideo(const std::string& name) override;
    BannerAdUnit* banner() { return GetBanner(""); }
    InterstitialAdUnit* interstitial() { return GetInterstitial(""); }
    RewardedAdUnit* rewardedVideo() { return GetRewardedVideo(""); }
    bool RewardedVideoLoaded(const std::string& name) override;
    bool IsRewardedVideoReady(const std::string& identifier) override;
    bool IsInterstitialLoaded(const std::string& identifier) override;
    bool IsShowingInterstitial() const;
    bool IsShowingRewardedVideo() const;
    bool IsBannerShowing() const;
    bool AdsEnabled() const;
    void SetAdsEnabled(bool enabled);
    void DisableAds();
    void AddAdsAllowChecker(BoolDelegate check);
    bool IsAdsAllowed() const;
    bool isBlockLoading() const { return _isNotReadyDebug; }
    void SetBlockLoading(bool value);
    void TriggerPauseForAds();
    void SetBannerOverlay(bool isBannerShowing);
    bool _showBannerOverlayNow() const;
    void Set_showBannerOverlayNow(bool value);
    AllInOneMainThreadDispatcher& mainThreadDispatcher();
    AdNetworksHelper& helper() { return _helper; }
    AdsSettings* adUnitsCurrent() const { return _adsSettingsToUse.get(); }
    bool IsInitialized() const { return _isInitialized; }
    bool isLog() const { return _isLog; }
    bool IsShowBannerOverlayAlways() const { return isShowBannerOverlayAlways; }
    // Engine seconds since IsInitialized became true.
    double secondsAfterInit() const;
    double initTime() const { return _initTime; }

    // --- showing
    void ShowBanner(const std::string& unitName, const std::string& placement,
                    bool isForced) override;
    void HideBanner() override;
    void ShowInterstitial();
    void ShowInterstitial(const std::string& identifier) override;
    void ShowInterstitial(Action onAdClosed);
    void ShowInterstitial(Action onAdClosed, const std::string& identifier) override;
    void ShowInterstitial(bool isForced, const std::string& identifier);
    void ShowInterstitial(bool isForced, Action onAdClosed);
    void ShowInterstitialNoTimers(const std::string& identifier);
    void ShowRewardedVideo(ActionBool onRewardVideoWatched, const std::string& identifier,
                           bool isForced, const std::string& placement,
                           Action onShowingError) override;
    void ShowPopupAdsNotReady();

    // --- impressions
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void SetMessageImpression(AdUnit::AdUnitType type, const std::string& message);
    // The note for `type`, which becomes empty; none when none was ever stored.
    std::optional<std::string> PickMessage(AdUnit::AdUnitType type);

    void AwakeSingleton() override;
    void Start() override;
    void OnDestroy() override;

    // Scene-set values.
    std::string googleAppId;
    std::string maxSdkKey;  // the build's key; the ad layer never reads it
    std::shared_ptr<AdsSettings> settingsDefault;
    bool autoInitialize = true;
    std::string adsEnabledPlayerPrefString = "ALLINONE_ADS_ENABLED";
    bool isShowBannerOverlay = true;
    bool isShowBannerOverlayAlways = true;
    bool isSendImpressionEvent = true;
    bool _isLog = true;
    bool isMaxDebugging = false;

    engine::Event<> onPauseForAds;  // raised just before a full-screen ad shows

    bool isInitAllowed = false;  // an Initialize call has adopted settings
    bool isWaitInit = false;     // the SDK start was asked for and has not reported yet

private:
    void _CheckForceInit();
    void ShowInterstitialWith(Action onAdClosed, const std::string& identifier, bool isForced,
                              bool isSkipTimersCheck);
    void ConfigureLoadingScreen(const AdUnitDelayed& unit) const;
    void AdoptSettings(std::shared_ptr<AdsSettings> settings, bool GDPRConsent);
    void FinishInitialization();
    void SubscribeRevenueEvents();
    void SendImpressionParametersEventFirebase(const std::string& adUnitId,
                                               const platform::AdInfo& adInfo);
    static engine::Task MaxSdkStart(engine::Ref<AdNetworksManager> manager);
    static engine::Task ConsentTask(bool consent);
    static engine::Task WaitForInitTask(engine::Ref<AdNetworksManager> manager,
                                        std::function<void()> action);

    std::shared_ptr<AdsSettings> _adsSettingsToUse;
    bool _isInitialized = false;
    AdNetworksHelper _helper;
    engine::Ref<AllInOneMainThreadDispatcher> _mainThreadDispatcher;
    engine::Ref<engine::GameObject> _bannerOverlay;
    bool _isNotReadyDebug = false;
    std::vector<BoolDelegate> _isAdsAllowed;
    bool _gdprConcent = false;
    std::map<AdUnit::AdUnitType, std::string> _lastShowedAdUnits;
    bool _isMaxInitSubscribed = false;
    double _initTime = 0;  // engine clock at which IsInitialized became true
    SdkSubscriptions _revenueSubscriptions;
};

}  // namespace ads
