// The mediation SDK on this machine: no network; ads fill, fail, show and close as the
// `mediation.*` settings say. Delays count engine frames (unscaled time); events are
// delivered on the SDK's worker thread. A shown ad runs for its duration, then closes
// itself unless `mediation.auto_close` is off, when it waits for the viewer's close.
#pragma once

#include <map>
#include <mutex>

#include "platform/detail/callback_thread.h"
#include "platform/detail/frame_timers.h"
#include "platform/mediation_sdk.h"

namespace platform {

class LocalMediationSdk final : public IMediationSdk {
public:
    LocalMediationSdk() = default;
    ~LocalMediationSdk() override { callbacks_.Stop(); }

    void InitializeSdk() override;
    bool IsInitialized() const override;
    SdkConfiguration configuration() const override;
    void SetHasUserConsent(bool consent) override;
    bool HasUserConsent() const override;
    void ShowMediationDebugger() override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerWidth(const std::string& adUnitId, int width) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;

    bool VisitShowingAd(engine::FunctionRef<void(const ShowingAd&)> visit) const override;
    void VisitBanners(engine::FunctionRef<void(const BannerView&)> visit) const override;
    void CloseShowingAd() override;
    void ClickShowingAd() override;
    void ClickBanner(const std::string& adUnitId) override;

    // Waits until every event raised so far has reached its subscribers (tests).
    void Flush() { callbacks_.Flush(); }
    std::thread::id callbackThreadId() const { return callbacks_.id(); }

private:
    enum class LoadState { None, Loading, Ready, Showing };
    struct FullscreenUnit {
        LoadState state = LoadState::None;
        uint64_t generation = 0;  // bumped by every load and show; stale timers see it
    };
    struct Banner {
        BannerView view;
        uint64_t generation = 0;
        bool revenueCounted = false;  // the current load's impression was paid
    };

    FullscreenEvents& EventsOf(AdFormat format);
    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId, const std::string& placement);
    bool NextLoadFills();
    void LoadFullscreen(AdFormat format, const std::string& adUnitId);
    void FinishLoad(AdFormat format, const std::string& adUnitId, uint64_t generation);
    void ShowFullscreen(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void CloseFullscreen(bool watchedToEnd);
    void LoadBanner(const std::string& adUnitId, uint64_t generation);
    void PayBannerImpression(Banner& banner);

    // Declared first so it is joined last: timers and calls may still post to it.
    detail::CallbackThread callbacks_;

    mutable std::mutex mutex_;
    bool initializing_ = false;
    bool initialized_ = false;
    SdkConfiguration configuration_;
    bool hasUserConsent_ = false;
    double fillCredit_ = 0;
    uint64_t nextCreative_ = 1;
    std::map<std::string, FullscreenUnit> interstitials_;
    std::map<std::string, FullscreenUnit> rewarded_;
    std::map<std::string, Banner> banners_;
    mutable std::optional<ShowingAd> showing_;  // its secondsLeft brought up to date as read
    double showEndsAt_ = 0;                     // unscaled time the showing ad reaches its end
    bool showEnded_ = false;
    uint64_t showGeneration_ = 0;
    uint64_t bannerGenerations_ = 0;

    // Declared last so it goes first: no timer fires into a half-destroyed SDK.
    detail::FrameTimers timers_;
};

}  // namespace platform
