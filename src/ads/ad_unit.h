// One placement of one ad format with its mediation ad-unit identifier: the load state,
// loading and its timed retries, waiting for a load before a show, and the show itself.
// Units are owned through shared pointers by their settings record; SDK events reach them
// on the main thread through the dispatcher, holding only a weak pointer, so an event for
// a unit that is gone or disposed is dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ads/iadnetworks_manager.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace ads {

class AdNetworksManager;
class AdNetworksHelper;
class AllInOneMainThreadDispatcher;

// Logs an SDK event that arrived for a unit that is gone or disposed.
void AdUnitEventDropped(const char* event, const std::string& adUnitId);

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    enum class AdUnitType { none = 0, banner = 1, interstitial = 2, rewarded_video = 3 };
    enum class LoadStatus { none = 0, loading = 1, loaded = 2, showing = 3, failed = 4 };

    // How a unit reaches the manager; handed over at initialization, dropped by Dispose.
    struct CallerContainer {
        engine::Ref<AdNetworksManager> caller;
    };

    static constexpr float _TIME_TO_WAIT = 90.0f;  // game seconds a forced show waits
    static constexpr bool _isSetGlobalPlacements = true;

    AdUnit(std::string name, std::string identifier);
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;
    virtual ~AdUnit() = default;

    const std::string& name() const { return _name; }
    const std::string& unitName() const { return _unitName; }
    AdUnitType unitType() const { return _unitType; }
    bool isIdentifierValid() const { return !identifier.empty(); }
    bool isInitialized() const { return _isInitialized; }
    bool isWaitForShowing() const { return _isWaitForShowing; }
    // Effective state: `loaded` reads as `loading` while isNotReadyDebug is set.
    LoadStatus loadStatus() const;
    LoadStatus rawLoadStatus() const { return _loadStatus; }

    bool IsLoaded() const;
    AdUnit* GetDefaultUnitSameType() const;
    bool IsAdsAllowed() const;
    AdNetworksManager* caller() const;
    AllInOneMainThreadDispatcher* mainThreadDispatcher() const;
    AdNetworksHelper* helper() const;

    virtual void CountersReset(bool isTotal);
    virtual void Initialize(bool GDPRConsent, AdNetworksManager* caller);
    virtual void Show();
    virtual void Show(bool isForced);
    virtual void Dispose();
    virtual void Load();
    virtual void OnLoadingFailed();
    virtual void OnShowFailed();
    virtual void OnLoaded();
    virtual void _OnClosed();
    virtual void _OnAdsShowTrigger();

    bool isCanLoad() const;
    void RetryLoadAfter();

    int counterShowTotal() const;
    void SetCounterShowTotal(int value);
    int counterClickTotal() const;
    void SetCounterClickTotal(int value);

    void Log(const std::string& message) const;

    std::string identifier;
    bool GDPRConsent = false;
    int counterShow = 0;   // shows in this run of the app
    int counterClick = 0;  // clicks in this run of the app
    bool isNotReadyDebug = false;

    engine::Event<> OnClosed;
    engine::Event<LoadStatus> onStatusChanged;
    engine::Event<> OnShowed;
    static engine::Event<AdUnitType>& OnAdsTypeShowed();

protected:
    virtual void _ShowAds() = 0;
    virtual void _AdsNotShowedHandler() = 0;
    // The log line of a show refused because ads are not allowed now.
    virtual std::string NotAllowedMessage() const { return "NotAllowed"; }
    virtual bool isFullscreen() const { return false; }

    void SetLoadStatus(LoadStatus status);
    // Moves a loaded unit to `showing` and hands it to the SDK, unless ads are not allowed
    // now: then the unit stays as it is, nothing is counted and the show is reported as
    // not happening.
    void StartShowing();
    // The saved running total under "c_<unit>_<name>_<suffix>", + 1, logged as "<what>  N".
    void AddTotal(const std::string& suffix, const char* what, int counter);
    int Total(const std::string& suffix) const;
    void SetTotal(const std::string& suffix, int value);
    void HideLoadingScreen() const;
    // Logs `reason` and runs Load on the manager after `seconds` of real time; a unit has
    // at most one such retry pending.
    void ScheduleLoad(float seconds, const char* reason);
    void LoadWhenOnline();
    // A pending SDK request of this unit (delayed creation or load); one at a time.
    void SetPendingRequest(engine::Coroutine request);
    void CancelPending();

    // Turns an SDK event handler of this unit into one that may be called on the SDK's
    // thread: the call is queued on the dispatcher and runs on the main thread, unless
    // the unit is gone or disposed by then (dropped, logged).
    template <class Unit, class... Args>
    std::function<void(const std::string&, Args...)> OnMainThread(
        void (Unit::*handler)(const std::string&, Args...), const char* event);
    static void PostToMain(std::function<void()> action);
    bool isDisposedForEvents() const;

    std::string _unitName;
    AdUnitType _unitType = AdUnitType::none;
    CallerContainer c;
    std::string _name;
    bool _isInitialized = false;
    bool _isNeedToShow = false;
    double _timeShowWait = 0;  // engine clock of the latest show request or banner hide

private:
    static engine::Task WaitAndShow(std::weak_ptr<AdUnit> unit, double timestamp);
    void FinishWaiting(float timer, double timestamp);
    void ShowAfterWaiting(double timestamp);

    LoadStatus _loadStatus = LoadStatus::none;
    bool _isWaitForShowing = false;
    engine::Coroutine _retry;
    engine::Coroutine _pendingRequest;
};

template <class Unit, class... Args>
std::function<void(const std::string&, Args...)> AdUnit::OnMainThread(
    void (Unit::*handler)(const std::string&, Args...), const char* event) {
    std::weak_ptr<AdUnit> weak = weak_from_this();
    return [weak, handler, event](const std::string& adUnitId, Args... args) {
        PostToMain([weak, handler, event, adUnitId, args...] {
            const std::shared_ptr<AdUnit> unit = weak.lock();
            if (!unit || unit->isDisposedForEvents()) {
                AdUnitEventDropped(event, adUnitId);
                return;
            }
            (static_cast<Unit&>(*unit).*handler)(adUnitId, args...);
        });
    };
}

const char* LoadStatusName(AdUnit::LoadStatus status);

}  // namespace ads
