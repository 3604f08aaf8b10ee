// Daily caps in front of the ad manager: counts each ad-unit identifier's displays
// (banners: loads) per UTC day and refuses shows once the remote cap "adShowCap_<id>" is
// reached. Counters live in the prefixed store as "cnt_" keys, listed under "adnmc_keys";
// "adnmc_time" is the last wipe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/adnetworks_manager_expansion_base.h"
#include "ads/sdk_subscriptions.h"
#include "engine/core/date_time.h"

namespace ads {

class AdNetworksManagerCap final : public AdnetworksManagerExpansionBase<AdNetworksManagerCap> {
public:
    static constexpr int CAP_DEFAULT = 999999;
    static constexpr float TIME_CHECK_RESET = 120.0f;  // game seconds
    static constexpr int BANNER_SHOW_LIMIT = 999;
    static constexpr const char* KEY_KEYSCACHELIST = "adnmc_keys";
    static constexpr const char* KEY_TIME = "adnmc_time";

    float timer = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBanner(const std::string& identifier, const std::string& placement,
                    bool isForced) override;
    void ShowInterstitial(const std::string& identifier) override;
    void ShowInterstitial(Action onAdClosed, const std::string& identifier) override;
    void ShowRewardedVideo(ActionBool onRewardVideoWatched, const std::string& identifier,
                           bool isForced, const std::string& placement,
                           Action onShowingError) override;
    bool IsInterstitialLoaded(const std::string& identifier) override;
    bool RewardedVideoLoaded(const std::string& unitName) override;
    bool IsRewardedVideoReady(const std::string& unitName) override;

    int GetCapCount(const std::string& id) const;
    int GetAdShowCounter(const std::string& id) const;
    int IncrementShowCounter(const std::string& id);
    static std::string GetSaveIdentifier(const std::string& id);

    // Wipes the counters when the last wipe was on another UTC calendar date.
    void CheckReset();
    void Wipe();

    void Log(const std::string& msg) const override;
    // The same, joined from parts without a copy: for the checks polled every frame.
    void LogLine(std::initializer_list<std::string_view> parts) const;

protected:
    std::string _typeTargetManager() const override { return "AdNetworksManager"; }

private:
    void AddKeyCache(const std::string& key);
    std::vector<std::string>& KeysCache();
    void OnBannerLoaded(const std::string& id);
    void OnFullscreenDisplayed(const char* format, const std::string& id);
    void SubscribeSdkEvents();
    static bool IsManagerInitialized();
    std::optional<engine::DateTime> LastWipe();

    // The last wipe as read at a count of preference changes: it is polled every frame.
    struct WipeRead {
        uint64_t changeCount = 0;
        std::optional<engine::DateTime> saved;
        bool damaged = false;
    };

    std::optional<std::vector<std::string>> _keysCache;
    std::optional<WipeRead> lastWipe_;
    SdkSubscriptions _sdkSubscriptions;
};

}  // namespace ads
