// The ad-mediation SDK as the ad layer calls it: start-up with its consent-dialog
// state, the user-consent flag, banners, interstitials and rewarded ads by ad-unit
// identifier, and their events, which arrive on the SDK's own worker thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "platform/sdk_event.h"

namespace platform {

enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };
// "Unknown", "Applies", "DoesNotApply".
const char* ConsentDialogStateName(ConsentDialogState state);

struct SdkConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

enum class AdFormat { Banner, MRec, Interstitial, Rewarded };
// The format text of an ad's info: "BANNER", "MREC", "INTER", "REWARDED".
const char* AdFormatLabel(AdFormat format);

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // AdFormatLabel
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0;  // US dollars for this impression
    std::string revenuePrecision;
};

struct AdError {
    int code = 0;
    std::string message;
};

// Error codes the SDK reports.
namespace ad_error {
inline constexpr int kNoFill = 204;
inline constexpr int kFullscreenAlreadyShowing = -23;
inline constexpr int kFullscreenNotReady = -24;
}  // namespace ad_error

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct BannerEvents {
    SdkEvent<std::string, AdInfo> loaded;  // also on every automatic refresh
    SdkEvent<std::string, AdError> loadFailed;
    SdkEvent<std::string, AdInfo> clicked;
    SdkEvent<std::string, AdInfo> revenuePaid;
};

struct FullscreenEvents {
    SdkEvent<std::string, AdInfo> loaded;
    SdkEvent<std::string, AdError> loadFailed;
    SdkEvent<std::string, AdInfo> displayed;
    SdkEvent<std::string, AdError, AdInfo> displayFailed;
    SdkEvent<std::string, AdInfo> clicked;
    SdkEvent<std::string, AdInfo> hidden;
    SdkEvent<std::string, AdInfo> revenuePaid;
};

struct RewardedEvents : FullscreenEvents {
    SdkEvent<std::string, AdReward, AdInfo> rewardReceived;
};

struct MediationEvents {
    SdkEvent<SdkConfiguration> sdkInitialized;
    BannerEvents banner;
    BannerEvents mrec;  // medium rectangles: subscribed to, not served by the local SDK
    FullscreenEvents interstitial;
    RewardedEvents rewarded;
};

// What the player draws: the full-screen ad on screen, if any, and the banners.
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitIdentifier;
    std::string placement;
    double secondsLeft = 0;  // until the ad has run to its end; 0 from then on
};

struct BannerView {
    std::string adUnitIdentifier;
    BannerPosition position = BannerPosition::BottomCenter;
    int width = 0;
    std::string placement;
    bool shown = false;
    bool loaded = false;
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;
    static std::unique_ptr<IMediationSdk> CreateLocal();

    MediationEvents& events() { return events_; }

    // The SDK reports sdkInitialized with its configuration once started.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual SdkConfiguration configuration() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, int width) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                  const std::string& customData) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

    // The player's side: what is on screen, and the viewer's taps on it.
    // The visits read the SDK's own state under its lock, so a per-frame read copies
    // nothing; `visit` must not call back into the SDK.
    virtual bool VisitShowingAd(engine::FunctionRef<void(const ShowingAd&)> visit) const = 0;
    virtual void VisitBanners(engine::FunctionRef<void(const BannerView&)> visit) const = 0;
    std::optional<ShowingAd> showingAd() const {
        std::optional<ShowingAd> copy;
        VisitShowingAd([&copy](const ShowingAd& ad) { copy = ad; });
        return copy;
    }
    std::vector<BannerView> banners() const {
        std::vector<BannerView> views;
        VisitBanners([&views](const BannerView& view) { views.push_back(view); });
        return views;
    }
    // Closes the full-screen ad; before its end a rewarded ad grants no reward.
    virtual void CloseShowingAd() = 0;
    virtual void ClickShowingAd() = 0;
    virtual void ClickBanner(const std::string& adUnitId) = 0;

private:
    MediationEvents events_;
};

}  // namespace platform
