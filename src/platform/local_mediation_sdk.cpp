/*
 * Simulates an ad SDK: settings decide which loads fill, how long ads run and what they pay.
 * Public calls change state under `mutex_` and start timers; timer callbacks take the lock again
 * and check a generation number, so that a timer from an earlier load, show or banner does
 * nothing. Events are not raised directly but posted to the callback thread, with their data
 * copied beforehand. A full-screen ad has to be loaded before each show, and one at a time can be
 * on screen across both full-screen formats. Banners load and refresh themselves from creation
 * until they are destroyed.
 */
#include "platform/local_mediation_sdk.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/settings.h"
#include "spindrop/build_settings.h"

namespace platform {
namespace {

constexpr std::array kSettings = {
    SettingEntry{"mediation.init_delay", SettingKind::Seconds, "1",
                 "seconds from the SDK start to its initialized event"},
    SettingEntry{"mediation.consent", SettingKind::Choice, "does_not_apply",
                 "consent-dialog state the SDK reports", "unknown|applies|does_not_apply"},
    SettingEntry{"mediation.fill", SettingKind::Share, "1",
                 "share of ad loads that fill, 0 to 1, spread evenly"},
    SettingEntry{"mediation.load_delay", SettingKind::Seconds, "0.5", "seconds an ad load takes"},
    SettingEntry{"mediation.load_error", SettingKind::Int, "204",
                 "error code of a load that did not fill"},
    SettingEntry{"mediation.display_error", SettingKind::Int, "0",
                 "when not 0, every full-screen show fails with this code"},
    SettingEntry{"mediation.ad_duration", SettingKind::Seconds, "5",
                 "seconds a full-screen ad runs before it can close"},
    SettingEntry{"mediation.auto_close", SettingKind::Bool, "true",
                 "a full-screen ad closes itself at its end; off, it waits for the viewer"},
    SettingEntry{"mediation.reward", SettingKind::Bool, "true",
                 "a rewarded ad that runs to its end grants its reward"},
    SettingEntry{"mediation.click", SettingKind::Bool, "false",
                 "the viewer clicks every full-screen ad once it shows"},
    SettingEntry{"mediation.banner_refresh", SettingKind::Seconds, "30",
                 "seconds between automatic banner refreshes; 0 for none"},
    SettingEntry{"mediation.revenue", SettingKind::Number, "0.002",
                 "revenue of one impression, US dollars"},
    SettingEntry{"mediation.network", SettingKind::Text, "LocalNetwork",
                 "network name reported with each ad"},
};

// Text other than the two known answers counts as Unknown.
ConsentDialogState ConsentFromSetting() {
    const std::string text = Settings::Text("mediation.consent");
    if (text == "applies")
        return ConsentDialogState::Applies;
    if (text == "does_not_apply")
        return ConsentDialogState::DoesNotApply;
    return ConsentDialogState::Unknown;
}

void Log(const std::string& text) {
    engine::Log::Info("Mediation SDK: " + text);
}

}  // namespace

std::span<const SettingEntry> MediationSettings() {
    return kSettings;
}

const char* ConsentDialogStateName(ConsentDialogState state) {
    switch (state) {
        case ConsentDialogState::Applies:
            return "Applies";
        case ConsentDialogState::DoesNotApply:
            return "DoesNotApply";
        case ConsentDialogState::Unknown:
            break;
    }
    return "Unknown";
}

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
    }
    // Satisfies the compiler and gives a value outside the enum a valid label.
    return "BANNER";
}

std::unique_ptr<IMediationSdk> IMediationSdk::CreateLocal() {
    return std::make_unique<LocalMediationSdk>();
}

void LocalMediationSdk::InitializeSdk() {
    std::lock_guard lock(mutex_);
    // Repeated calls do nothing, both while the start is pending and after it, so sdkInitialized
    // is raised once.
    if (initializing_ || initialized_)
        return;
    initializing_ = true;
    // The key is a build setting; it is checked for presence only and never written out.
    Log(std::string("initialising (SDK key ") +
        (*spindrop::build::kMediationSdkKey ? "set" : "missing") + ")");
    timers_.After(Settings::Number("mediation.init_delay"), [this] {
        SdkConfiguration config;
        {
            // A separate lock from the one above: this runs later, from the timer, when
            // InitializeSdk has long returned.
            std::lock_guard inner(mutex_);
            configuration_.consentDialogState = ConsentFromSetting();
            initialized_ = true;
            // Copied under the lock so that the log line and the event use one consistent state
            // after the lock is released.
            config = configuration_;
        }
        Log(std::string("initialized, consent dialog ") +
            ConsentDialogStateName(config.consentDialogState));
        // Raised after `initialized_` is set, so a handler that asks IsInitialized gets true.
        callbacks_.Post([this, config] { events().sdkInitialized.Invoke(config); });
    });
}

bool LocalMediationSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// Until the start timer has fired, the consent state here does not yet come from the setting.
SdkConfiguration LocalMediationSdk::configuration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void LocalMediationSdk::SetHasUserConsent(bool consent) {
    std::lock_guard lock(mutex_);
    hasUserConsent_ = consent;
    Log(std::string("user consent ") + (consent ? "granted" : "refused"));
}

bool LocalMediationSdk::HasUserConsent() const {
    std::lock_guard lock(mutex_);
    return hasUserConsent_;
}

void LocalMediationSdk::ShowMediationDebugger() {
    Log("the mediation debugger has nothing to show on this machine");
}

// Callers pass only the two full-screen formats; anything but Rewarded would get the interstitial
// events. The reference is captured by posted callbacks that run later, so the events have to
// outlive them.
FullscreenEvents& LocalMediationSdk::EventsOf(AdFormat format) {
    if (format == AdFormat::Rewarded)
        return events().rewarded;
    return events().interstitial;
}

// Must be called with `mutex_` held, because it advances `nextCreative_`. Each call uses up a
// creative number, so events that should carry the same identifier share one AdInfo, as displayed,
// revenuePaid and clicked do in ShowFullscreen.
AdInfo LocalMediationSdk::MakeInfo(AdFormat format, const std::string& adUnitId,
                                   const std::string& placement) {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = AdFormatLabel(format);
    info.networkName = Settings::Text("mediation.network");
    info.networkPlacement = "local-" + adUnitId;
    info.placement = placement;
    info.creativeIdentifier = "local-creative-" + std::to_string(nextCreative_++);
    info.revenue = Settings::Number("mediation.revenue");
    info.revenuePrecision = "exact";
    return info;
}

// Call once per load, with `mutex_` held: the credit is shared by full-screen and banner loads, so
// an extra call shifts the pattern for both.
bool LocalMediationSdk::NextLoadFills() {
    // Spreads the fills evenly: with 0.5 every second load fills, the same way each run.
    fillCredit_ += std::clamp(Settings::Number("mediation.fill"), 0.0, 1.0);
    // With a fill of 0.3 and a credit of 0, the credit goes 0.3, 0.6, 0.9, 1.2: the fourth load
    // fills and 0.2 is carried over, so the seventh fills next. The small tolerance covers
    // rounding: ten steps of 0.1 add up to slightly less than 1, and the tenth load should still
    // fill.
    if (fillCredit_ < 1.0 - 1e-9)
        return false;
    fillCredit_ -= 1.0;
    return true;
}

void LocalMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    LoadFullscreen(AdFormat::Interstitial, adUnitId);
}

void LocalMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    LoadFullscreen(AdFormat::Rewarded, adUnitId);
}

void LocalMediationSdk::LoadFullscreen(AdFormat format, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    auto& units = format == AdFormat::Rewarded ? rewarded_ : interstitials_;
    // Creates the unit on first use, so ad units need no registration.
    FullscreenUnit& unit = units[adUnitId];
    if (unit.state != LoadState::None)
        return;  // one ad per unit at a time, as the SDK does
    unit.state = LoadState::Loading;
    // Remembered by the timer, so that its result applies only to this load.
    const uint64_t generation = ++unit.generation;
    timers_.After(Settings::Number("mediation.load_delay"), [this, format, adUnitId, generation] {
        FinishLoad(format, adUnitId, generation);
    });
}

void LocalMediationSdk::FinishLoad(AdFormat format, const std::string& adUnitId,
                                   uint64_t generation) {
    std::lock_guard lock(mutex_);
    auto& units = format == AdFormat::Rewarded ? rewarded_ : interstitials_;
    FullscreenUnit& unit = units[adUnitId];
    // The unit must still be waiting for the very load that set this timer; otherwise the result
    // is dropped without an event.
    if (unit.generation != generation || unit.state != LoadState::Loading)
        return;
    FullscreenEvents& formatEvents = EventsOf(format);
    if (NextLoadFills()) {
        unit.state = LoadState::Ready;
        // The info is built in the capture, on this thread and under the lock; the callback thread
        // only delivers it. The handler runs outside this lock, so it can call back into the SDK,
        // for instance to show the ad.
        callbacks_.Post([&formatEvents, adUnitId, info = MakeInfo(format, adUnitId, "")] {
            formatEvents.loaded.Invoke(adUnitId, info);
        });
    } else {
        // Back to None, which lets the caller load again; there is no automatic retry for
        // full-screen ads.
        unit.state = LoadState::None;
        const AdError error{int(Settings::Int("mediation.load_error")), "No fill"};
        callbacks_.Post(
            [&formatEvents, adUnitId, error] { formatEvents.loadFailed.Invoke(adUnitId, error); });
    }
}

bool LocalMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    // Uses find rather than the index operator, so asking about an unknown unit does not create
    // it.
    const auto found = interstitials_.find(adUnitId);
    return found != interstitials_.end() && found->second.state == LoadState::Ready;
}

bool LocalMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const auto found = rewarded_.find(adUnitId);
    return found != rewarded_.end() && found->second.state == LoadState::Ready;
}

void LocalMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                         const std::string&) {
    ShowFullscreen(AdFormat::Interstitial, adUnitId, placement);
}

void LocalMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                       const std::string&) {
    ShowFullscreen(AdFormat::Rewarded, adUnitId, placement);
}

// Every refusal ends in a displayFailed event, not in a return value. The first two checks leave
// the unit as it was, so an ad that is ready while another one shows can still be shown later; a
// configured display error uses the ad up.
void LocalMediationSdk::ShowFullscreen(AdFormat format, const std::string& adUnitId,
                                       const std::string& placement) {
    std::lock_guard lock(mutex_);
    auto& units = format == AdFormat::Rewarded ? rewarded_ : interstitials_;
    FullscreenUnit& unit = units[adUnitId];
    FullscreenEvents& formatEvents = EventsOf(format);
    // Built before the checks because the failure event carries it too.
    const AdInfo info = MakeInfo(format, adUnitId, placement);
    auto fail = [&](AdError error) {
        Log("show of " + adUnitId + " failed: " + error.message);
        callbacks_.Post([&formatEvents, adUnitId, error, info] {
            formatEvents.displayFailed.Invoke(adUnitId, error, info);
        });
    };
    // Checked before the unit's own state, so a unit that is not ready also reports the showing ad
    // as the reason.
    if (showing_)
        return fail({ad_error::kFullscreenAlreadyShowing, "Another ad is showing"});
    if (unit.state != LoadState::Ready) {
        return fail({ad_error::kFullscreenNotReady, "Ad not ready"});
    }
    // From here on the loaded ad is spent, whether or not it gets displayed.
    ++unit.generation;
    if (const int code = int(Settings::Int("mediation.display_error")); code != 0) {
        unit.state = LoadState::None;
        return fail({code, "Display failed"});
    }
    // While this state lasts, LoadFullscreen ignores the unit; the next ad can be loaded only
    // after the close.
    unit.state = LoadState::Showing;
    const double duration = std::max(0.0, Settings::Number("mediation.ad_duration"));
    showing_ = ShowingAd{format, adUnitId, placement, duration};
    // The timer below counts from the start of this frame; so does the countdown.
    showEndsAt_ = engine::Time::unscaledTime() + duration;
    showEnded_ = false;
    // Both a show and a close advance this number. If show 1 is closed early, the number becomes 2
    // and the next show gets 3, so the first show's end timer finds a mismatch and cannot end the
    // later ad.
    const uint64_t show = ++showGeneration_;
    Log("showing " + std::string(info.adFormat) + " " + adUnitId + " at " + placement);
    // One callback raises both events, so the impression is paid right after the display is
    // reported.
    callbacks_.Post([&formatEvents, adUnitId, info] {
        formatEvents.displayed.Invoke(adUnitId, info);
        formatEvents.revenuePaid.Invoke(adUnitId, info);
    });
    if (Settings::Bool("mediation.click")) {
        callbacks_.Post(
            [&formatEvents, adUnitId, info] { formatEvents.clicked.Invoke(adUnitId, info); });
    }
    timers_.After(duration, [this, show] {
        std::lock_guard inner(mutex_);
        if (showGeneration_ != show || !showing_)
            return;
        // Recorded even without auto-close: the ad then stays up, but a later close by the viewer
        // counts as watched to the end.
        showEnded_ = true;
        if (Settings::Bool("mediation.auto_close"))
            CloseFullscreen(true);
    });
}

// Needs `mutex_` held and an ad showing, since it dereferences `showing_` unchecked. The ad is
// copied first because the reset destroys the original.
void LocalMediationSdk::CloseFullscreen(bool watchedToEnd) {
    const ShowingAd ad = *showing_;
    showing_.reset();
    ++showGeneration_;
    auto& units = ad.format == AdFormat::Rewarded ? rewarded_ : interstitials_;
    // Set before hidden is posted, so a handler that loads the next ad for this unit is not turned
    // away.
    units[ad.adUnitIdentifier].state = LoadState::None;
    const AdInfo info = MakeInfo(ad.format, ad.adUnitIdentifier, ad.placement);
    const std::string id = ad.adUnitIdentifier;
    // Posted before hidden, so the reward is queued ahead of the close. It takes a rewarded ad, a
    // full watch and the setting together; closing early gives hidden alone.
    if (ad.format == AdFormat::Rewarded && watchedToEnd && Settings::Bool("mediation.reward")) {
        callbacks_.Post([this, id, info] {
            events().rewarded.rewardReceived.Invoke(id, AdReward{"reward", 1}, info);
        });
    }
    Log("closed " + std::string(info.adFormat) + " " + id);
    FullscreenEvents& formatEvents = EventsOf(ad.format);
    callbacks_.Post([&formatEvents, id, info] { formatEvents.hidden.Invoke(id, info); });
}

// The visitor runs with `mutex_` held, which keeps the ad from closing under it but makes other
// callers wait, so it should be brief. Returns false without calling it when no ad is showing.
bool LocalMediationSdk::VisitShowingAd(engine::FunctionRef<void(const ShowingAd&)> visit) const {
    std::lock_guard lock(mutex_);
    if (!showing_)
        return false;
    // Never 0 before the end timer has run, so a close the viewer sees allowed counts.
    const double left = showEndsAt_ - engine::Time::unscaledTime();
    // Two seconds into a 5-second ad this gives 3. If the clock has passed the end but the timer
    // has not run, it gives 0.001 rather than 0.
    showing_->secondsLeft = showEnded_ ? 0.0 : std::max(left, 1e-3);
    visit(*showing_);
    return true;
}

void LocalMediationSdk::CloseShowingAd() {
    std::lock_guard lock(mutex_);
    // Passing the end flag decides the reward: a close before the end timer has run earns none.
    // Without a showing ad nothing happens.
    if (showing_)
        CloseFullscreen(showEnded_);
}

// Reports a click only; the ad stays on screen and its countdown goes on. Each call raises another
// event.
void LocalMediationSdk::ClickShowingAd() {
    std::lock_guard lock(mutex_);
    if (!showing_)
        return;
    FullscreenEvents& formatEvents = EventsOf(showing_->format);
    const std::string id = showing_->adUnitIdentifier;
    callbacks_.Post(
        [&formatEvents, id, info = MakeInfo(showing_->format, id, showing_->placement)] {
            formatEvents.clicked.Invoke(id, info);
        });
}

void LocalMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    std::lock_guard lock(mutex_);
    // A second call for the same unit changes nothing, not even the position; the banner has to be
    // destroyed first.
    if (banners_.contains(adUnitId))
        return;
    Banner& banner = banners_[adUnitId];
    banner.view.adUnitIdentifier = adUnitId;
    banner.view.position = position;
    // Unique across banners, so a destroyed banner's timers never serve a new one.
    const uint64_t generation = banner.generation = ++bannerGenerations_;
    timers_.After(Settings::Number("mediation.load_delay"),
                  [this, adUnitId, generation] { LoadBanner(adUnitId, generation); });
}

// Runs for the first load and again for each refresh. Destroying the banner ends the chain: the
// next timer finds no entry, or one with another generation if the unit was created anew.
void LocalMediationSdk::LoadBanner(const std::string& adUnitId, uint64_t generation) {
    std::lock_guard lock(mutex_);
    const auto found = banners_.find(adUnitId);
    if (found == banners_.end() || found->second.generation != generation)
        return;
    Banner& banner = found->second;
    BannerEvents& bannerEvents = events().banner;
    if (NextLoadFills()) {
        banner.view.loaded = true;
        // Each fill is a new impression that can be paid once.
        banner.revenueCounted = false;
        callbacks_.Post([&bannerEvents, adUnitId,
                         info = MakeInfo(AdFormat::Banner, adUnitId, banner.view.placement)] {
            bannerEvents.loaded.Invoke(adUnitId, info);
        });
        // A banner already on screen earns at once; a hidden one waits for ShowBanner.
        if (banner.view.shown)
            PayBannerImpression(banner);
    } else {
        // The view is left alone, so a failed refresh keeps the earlier ad loaded.
        const AdError error{int(Settings::Int("mediation.load_error")), "No fill"};
        callbacks_.Post(
            [&bannerEvents, adUnitId, error] { bannerEvents.loadFailed.Invoke(adUnitId, error); });
    }
    // Set up after a fill and after a failure alike, so a failed load is tried again at the next
    // refresh. At 0 no timer is set, and this banner does not load again.
    if (const double refresh = Settings::Number("mediation.banner_refresh"); refresh > 0) {
        timers_.After(refresh, [this, adUnitId, generation] { LoadBanner(adUnitId, generation); });
    }
}

// Needs `mutex_` held. Called from both LoadBanner and ShowBanner, because either can be the later
// of the two conditions, loaded and shown. The flag stops a second payment: hiding and showing the
// same fill again pays nothing more.
void LocalMediationSdk::PayBannerImpression(Banner& banner) {
    if (banner.revenueCounted || !banner.view.loaded)
        return;
    banner.revenueCounted = true;
    const std::string id = banner.view.adUnitIdentifier;
    callbacks_.Post([this, id, info = MakeInfo(AdFormat::Banner, id, banner.view.placement)] {
        events().banner.revenuePaid.Invoke(id, info);
    });
}

// Applies to existing banners only; a width or placement set before CreateBanner is not
// remembered.
void LocalMediationSdk::SetBannerWidth(const std::string& adUnitId, int width) {
    std::lock_guard lock(mutex_);
    if (auto found = banners_.find(adUnitId); found != banners_.end()) {
        found->second.view.width = width;
    }
}

void LocalMediationSdk::SetBannerPlacement(const std::string& adUnitId,
                                           const std::string& placement) {
    std::lock_guard lock(mutex_);
    if (auto found = banners_.find(adUnitId); found != banners_.end()) {
        found->second.view.placement = placement;
    }
}

void LocalMediationSdk::ShowBanner(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    auto found = banners_.find(adUnitId);
    if (found == banners_.end()) {
        Log("no banner " + adUnitId + " to show");
        return;
    }
    // Remembered even if nothing has loaded yet; the first fill then pays the impression.
    found->second.view.shown = true;
    PayBannerImpression(found->second);
}

void LocalMediationSdk::HideBanner(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    if (auto found = banners_.find(adUnitId); found != banners_.end()) {
        // Hiding does not stop the refresh timers, so the banner can still load new ads while
        // hidden.
        found->second.view.shown = false;
    }
}

void LocalMediationSdk::DestroyBanner(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    // Pending timers are not cancelled here; LoadBanner drops them when they fire. An unknown unit
    // is ignored.
    banners_.erase(adUnitId);
}

// Visits hidden and not yet loaded banners as well, so the visitor has to look at the `shown` and
// `loaded` flags. It runs with `mutex_` held and must not keep the reference after it returns.
void LocalMediationSdk::VisitBanners(engine::FunctionRef<void(const BannerView&)> visit) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, banner] : banners_)
        visit(banner.view);
}

void LocalMediationSdk::ClickBanner(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    const auto found = banners_.find(adUnitId);
    // A banner that is hidden or destroyed takes no clicks, so a late click raises no event.
    if (found == banners_.end() || !found->second.view.shown)
        return;
    BannerEvents& bannerEvents = events().banner;
    callbacks_.Post([&bannerEvents, adUnitId,
                     info = MakeInfo(AdFormat::Banner, adUnitId, found->second.view.placement)] {
        bannerEvents.clicked.Invoke(adUnitId, info);
    });
}

}  // namespace platform
