/*
 * Runs the life of one ad unit: load, show, close and load again. The status goes from none
 * through loading, loaded and showing back to none, or to failed, from where a delayed retry loads
 * anew; SetLoadStatus makes each change and tells the listeners. Show uses a loaded ad at once or,
 * when forced and online, waits for one in a coroutine. Timers and coroutines run on the manager
 * held in c.caller, which Initialize sets and Dispose clears, so delayed work holds a weak pointer
 * and tests that caller before acting.
 */
#include "ads/ad_unit.h"

#include "ads/ad_networks_manager.h"
#include "ads/all_in_one_main_thread_dispatcher.h"
#include "ads/loading_screen_popup.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/debug.h"

namespace ads {

const char* LoadStatusName(AdUnit::LoadStatus status) {
    switch (status) {
        case AdUnit::LoadStatus::loading:
            return "loading";
        case AdUnit::LoadStatus::loaded:
            return "loaded";
        case AdUnit::LoadStatus::showing:
            return "showing";
        case AdUnit::LoadStatus::failed:
            return "failed";
        case AdUnit::LoadStatus::none:
            break;
    }
    return "none";
}

void AdUnitEventDropped(const char* event, const std::string& adUnitId) {
    AdNetworksManager::Log(std::string("Event ") + event + " for " + adUnitId +
                           " dropped: the unit is disposed");
}

AdUnit::AdUnit(std::string unitName, std::string adUnitId)
    : identifier(std::move(adUnitId)), _name(std::move(unitName)) {}

engine::Event<AdUnit::AdUnitType>& AdUnit::OnAdsTypeShowed() {
    // One event serves all units. Its first use also registers a reset hook, which clears the
    // listeners so that none from an old world are called in the next.
    static engine::Event<AdUnitType> event = [] {
        engine::World::AddResetHook([] { OnAdsTypeShowed().clear(); });
        return engine::Event<AdUnitType>();
    }();
    return event;
}

// The debug flag reports a loaded ad as loading without touching _loadStatus, so the ad is
// available again when the flag is cleared.
AdUnit::LoadStatus AdUnit::loadStatus() const {
    if (_loadStatus == LoadStatus::loaded && isNotReadyDebug)
        return LoadStatus::loading;
    return _loadStatus;
}

bool AdUnit::IsLoaded() const {
    if (!isIdentifierValid()) {
        // A unit without a valid identifier answers for the default unit of its type. The two
        // tests before the call end the chain there: a default unit without an identifier would
        // otherwise ask itself again without end.
        const AdUnit* fallback = GetDefaultUnitSameType();
        return fallback && fallback != this && fallback->isIdentifierValid() &&
               fallback->IsLoaded();
    }
    return _isInitialized && _loadStatus == LoadStatus::loaded && !isNotReadyDebug;
}

AdUnit* AdUnit::GetDefaultUnitSameType() const {
    AdNetworksManager* manager = caller();
    if (!manager)
        return nullptr;
    switch (_unitType) {
        case AdUnitType::banner:
            return manager->GetBanner("");
        case AdUnitType::interstitial:
            return manager->GetInterstitial("");
        case AdUnitType::rewarded_video:
            return manager->GetRewardedVideo("");
        case AdUnitType::none:
            break;
    }
    return nullptr;
}

AdNetworksManager* AdUnit::caller() const {
    return c.caller.get();
}

bool AdUnit::isDisposedForEvents() const {
    return !c.caller;
}

bool AdUnit::IsAdsAllowed() const {
    AdNetworksManager* manager = AdNetworksManager::instance();
    return manager && manager->IsAdsAllowed();
}

AllInOneMainThreadDispatcher* AdUnit::mainThreadDispatcher() const {
    AdNetworksManager* manager = caller();
    return manager ? &manager->mainThreadDispatcher() : nullptr;
}

AdNetworksHelper* AdUnit::helper() const {
    AdNetworksManager* manager = caller();
    return manager ? &manager->helper() : nullptr;
}

void AdUnit::Initialize(bool consent, AdNetworksManager* manager) {
    c.caller = manager;
    // The caller is already set at this point, so a unit without an identifier can still reach the
    // default unit through it, while it stays uninitialized itself.
    if (!isIdentifierValid()) {
        Log("No identifier on init. Skipping.");
        return;
    }
    _isInitialized = true;
    GDPRConsent = consent;
    Log("AdUnit Initialized");
    Load();
}

void AdUnit::Show() {
    Show(false);
}

void AdUnit::Dispose() {
    // Needs the caller to stop the coroutines, so it comes before the container is cleared. The
    // empty caller then marks the unit as disposed for callbacks that still arrive.
    CancelPending();
    c = CallerContainer{};
    Log("Unit Dispose");
}

void AdUnit::CancelPending() {
    if (AdNetworksManager* manager = caller()) {
        manager->StopCoroutine(_retry);
        manager->StopCoroutine(_pendingRequest);
    }
    _retry = {};
    _pendingRequest = {};
}

void AdUnit::SetPendingRequest(engine::Coroutine request) {
    if (AdNetworksManager* manager = caller())
        manager->StopCoroutine(_pendingRequest);
    _pendingRequest = request;
}

void AdUnit::SetLoadStatus(LoadStatus status) {
    if (status == _loadStatus)
        return;
    if (status == LoadStatus::showing) {
        ++counterShow;
        AddTotal("show", "show++  ", counterShow);
        Log("Show++   " + std::to_string(counterShow));
    }
    // Stored before Invoke, so a listener that reads the status sees the new one.
    _loadStatus = status;
    Log(std::string("Status changed: ") + LoadStatusName(status));
    onStatusChanged.Invoke(status);
}

bool AdUnit::isCanLoad() const {
    if (_loadStatus == LoadStatus::loading ||
        (isNotReadyDebug && _loadStatus == LoadStatus::loaded)) {
        Log("Already loading");
        return false;
    }
    if (_loadStatus == LoadStatus::loaded) {
        Log("Already loaded");
        return false;
    }
    AdNetworksManager* manager = AdNetworksManager::instance();
    // Switching ads off stops only interstitials here; banners and rewarded videos go on to the
    // IsAdsAllowed test.
    if (_unitType == AdUnitType::interstitial && manager && !manager->AdsEnabled()) {
        Log("Not load! Ads disabled!");
        return false;
    }
    if (!IsAdsAllowed()) {
        Log("Ads not allowed!");
        return false;
    }
    return true;
}

void AdUnit::Load() {
    if (isCanLoad()) {
        SetLoadStatus(LoadStatus::loading);
    } else {
        // A refusal because ads are off or not allowed is tried again every 2 seconds until it
        // passes; a unit already loading or loaded gets no retry.
        RetryLoadAfter();
    }
}

void AdUnit::RetryLoadAfter() {
    if (_loadStatus == LoadStatus::loading || _loadStatus == LoadStatus::loaded)
        return;
    ScheduleLoad(2.0f, "Retry Load after a 2 seconds...");
}

void AdUnit::ScheduleLoad(float seconds, const char* reason) {
    AdNetworksManager* manager = caller();
    if (!manager)
        return;
    // One handle serves both timed and online retries, and the pending one wins: a 5-second
    // request made while a 2-second one runs is dropped.
    if (manager->IsRunning(_retry)) {
        Log("A retry is pending already");
        return;
    }
    Log(reason);
    std::weak_ptr<AdUnit> weak = weak_from_this();
    _retry = manager->helper().ActionDelayed(
        [weak] {
            if (auto unit = weak.lock(); unit && unit->caller())
                unit->Load();
        },
        seconds);
}

void AdUnit::LoadWhenOnline() {
    AdNetworksManager* manager = caller();
    if (!manager || manager->IsRunning(_retry))
        return;
    std::weak_ptr<AdUnit> weak = weak_from_this();
    _retry = manager->helper().WaitInternetConnection([weak] {
        if (auto unit = weak.lock(); unit && unit->caller())
            unit->Load();
    });
}

void AdUnit::OnLoaded() {
    // Accepted just while loading, so a late or repeated event cannot overwrite showing or failed.
    if (_loadStatus != LoadStatus::loading)
        return;
    Log(std::string("Loaded ") + LoadStatusName(loadStatus()));
    SetLoadStatus(LoadStatus::loaded);
}

void AdUnit::OnLoadingFailed() {
    if (_loadStatus != LoadStatus::loading)
        return;
    Log(std::string("Load failed ") + LoadStatusName(loadStatus()));
    SetLoadStatus(LoadStatus::failed);
    AdNetworksHelper* services = helper();
    if (!services)
        return;
    // Online, a failure is retried after 5 seconds; offline, a timer would most likely fail again,
    // so the load waits for the connection.
    if (services->isInternetConnectionAvailable()) {
        ScheduleLoad(5.0f, "Retry after 5s...");
    } else {
        Log("NO INTERNET - waiting");
        LoadWhenOnline();
    }
}

void AdUnit::OnShowFailed() {
    if (_loadStatus != LoadStatus::showing)
        return;
    SetLoadStatus(LoadStatus::failed);
    ScheduleLoad(5.0f, "Show Failed - Retry after 5s...");
    if (isFullscreen()) {
        foundation::Debug::Log("####### HIDE ON FAILED");
        HideLoadingScreen();
    }
}

void AdUnit::_OnClosed() {
    Log(std::string("Closed ") + LoadStatusName(loadStatus()));
    // The status is none before the OnClosed listeners run. If one of them already starts a load,
    // the Load at the end finds it loading and does nothing.
    SetLoadStatus(LoadStatus::none);
    OnClosed.Invoke();
    if (isFullscreen())
        HideLoadingScreen();
    Load();
}

void AdUnit::_OnAdsShowTrigger() {
    OnShowed.Invoke();
    OnAdsTypeShowed().Invoke(_unitType);
}

void AdUnit::HideLoadingScreen() const {
    if (LoadingScreenPopup* screen = LoadingScreenPopup::instance())
        screen->Hide();
}

void AdUnit::StartShowing() {
    if (!IsAdsAllowed()) {
        Log(NotAllowedMessage());
        if (isFullscreen())
            HideLoadingScreen();
        _AdsNotShowedHandler();
        return;
    }
    // Set before _ShowAds because OnShowFailed ignores a failure unless the status is showing.
    SetLoadStatus(LoadStatus::showing);
    _ShowAds();
}

void AdUnit::Show(bool isForced) {
    if (_isWaitForShowing) {
        Log("Show skip, cuz unit already waiting for showing!");
        return;
    }
    Log(std::string("Show ") + LoadStatusName(loadStatus()) + "  " +
        std::to_string(engine::Time::time()));
    AdNetworksManager* manager = AdNetworksManager::instance();
    if (_unitType != AdUnitType::rewarded_video && manager && !manager->AdsEnabled()) {
        Log("Ads is disabled!");
        return;
    }
    _isNeedToShow = true;
    _timeShowWait = engine::Time::time();
    if (loadStatus() == LoadStatus::none) {
        Log("Trying to show but not loaded and non loading - Load.");
        Load();
    } else if (loadStatus() == LoadStatus::loaded) {
        Log("Status OK - Showing");
        StartShowing();
        return;
    }
    // Reached when no ad was ready, also right after the Load above. A non-null helper implies a
    // caller, so caller() can be used below. Without isForced or a connection the request ends in
    // _AdsNotShowedHandler.
    AdNetworksHelper* services = helper();
    if (isForced && services && services->isInternetConnectionAvailable()) {
        Log("Forced showing!");
        caller()->StartCoroutine(WaitAndShow(weak_from_this(), _timeShowWait));
    } else {
        _AdsNotShowedHandler();
    }
}

engine::Task AdUnit::WaitAndShow(std::weak_ptr<AdUnit> weak, double timestamp) {
    auto unit = weak.lock();
    if (!unit->isIdentifierValid()) {
        unit->Log("No identifier. Skip.");
        co_return;
    }
    unit->Log("Wait initAndLoad");
    unit->_isWaitForShowing = true;
    float timer = 0;
    // Released so that the coroutine does not keep the unit alive between frames; each pass locks
    // the weak pointer anew.
    unit.reset();
    // Both loops share one timer, so the limit covers them together: after 3 seconds spent on
    // initialization, loading has _TIME_TO_WAIT minus 3 left. A unit that is gone or disposed ends
    // both.
    auto waiting = [&weak, &timer](bool loadedWanted) {
        auto u = weak.lock();
        if (!u || !u->caller() || timer >= _TIME_TO_WAIT)
            return false;
        return loadedWanted ? u->loadStatus() != LoadStatus::loaded : !u->_isInitialized;
    };
    while (waiting(false)) {
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
    }
    while (waiting(true)) {
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
    }
    if (unit = weak.lock(); unit && unit->caller())
        unit->FinishWaiting(timer, timestamp);
}

void AdUnit::FinishWaiting(float timer, double timestamp) {
    // Judged by the state, so a timer that stopped at exactly the limit cannot pass.
    if (_isInitialized && loadStatus() == LoadStatus::loaded) {
        Log("Wait OK!");
        if (!_isNeedToShow) {
            Log("Show dismissed!");
        } else if (_isWaitForShowing) {
            Log("SHOWING after waiting");
            // Cleared before showing, because Show returns at once while this flag is set.
            _isWaitForShowing = false;
            ShowAfterWaiting(timestamp);
        } else {
            Log("Cancelled by NoWaiting!");
        }
    } else {
        Log("Wait FAIL (" + std::to_string(timer) + ")");
        _AdsNotShowedHandler();
    }
    _isWaitForShowing = false;
}

void AdUnit::ShowAfterWaiting(double timestamp) {
    // The timestamp is a copy of _timeShowWait taken at the request, so exact comparison works. If
    // another Show has stored a new time, say 14.0 against 12.5, this older request gives way.
    if (timestamp != _timeShowWait) {
        foundation::Debug::Log("Not show! : " + std::to_string(timestamp) +
                               " == " + std::to_string(_timeShowWait));
        return;
    }
    foundation::Debug::Log("SHOW  " + std::to_string(timestamp) +
                           " == " + std::to_string(_timeShowWait));
    Show();
}

void AdUnit::PostToMain(std::function<void()> action) {
    AllInOneMainThreadDispatcher::Enqueue(std::move(action));
}

// With _unitName "Inter" and _name "main" the show total is kept under "c_Inter_main_show", and a
// missing entry reads as 0. SetTotal has to build the same key.
int AdUnit::Total(const std::string& suffix) const {
    return engine::PlayerPrefs::GetInt("c_" + _unitName + "_" + _name + "_" + suffix, 0);
}

void AdUnit::SetTotal(const std::string& suffix, int value) {
    engine::PlayerPrefs::SetInt("c_" + _unitName + "_" + _name + "_" + suffix, value);
}

void AdUnit::AddTotal(const std::string& suffix, const char* what, int counter) {
    SetTotal(suffix, Total(suffix) + 1);
    Log(what + std::to_string(counter));
}

int AdUnit::counterShowTotal() const {
    return Total("show");
}

void AdUnit::SetCounterShowTotal(int value) {
    SetTotal("show", value);
}

int AdUnit::counterClickTotal() const {
    return Total("click");
}

void AdUnit::SetCounterClickTotal(int value) {
    SetTotal("click", value);
}

// A unit on screen was counted when it entered showing, so a reset leaves its show count at 1, not
// 0. isTotal picks either the stored totals or the in-memory counters.
void AdUnit::CountersReset(bool isTotal) {
    const bool showing = _loadStatus == LoadStatus::showing;
    if (isTotal) {
        SetCounterClickTotal(0);
        SetCounterShowTotal(showing ? 1 : 0);
    } else {
        counterShow = showing ? 1 : 0;
        counterClick = 0;
    }
}

void AdUnit::Log(const std::string& message) const {
    // Before initialization messages are passed on whatever isLog() says; afterwards a caller with
    // isLog() on is needed.
    if (!_isInitialized) {
        AdNetworksManager::Log("[NOT-INTIED] " + _unitName + " " + _name + ": " + message);
        return;
    }
    AdNetworksManager* manager = caller();
    if (manager && manager->isLog())
        AdNetworksManager::Log(_unitName + " " + _name + ": " + message);
}

}  // namespace ads
