/*
 * Holds one show request at a time and settles it from a coroutine. Show stores the unit and both
 * actions and starts ShowTask, which runs the optional countdown and then polls the unit's load
 * status. Running an action leaves the panel up; Hide, or the time limit in Update, takes it down.
 * Times come from the real-time clock, because the screen itself may set the time scale to 0.
 */
#include "ads/loading_screen_popup.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_unit.h"
#include "ads/remote_number.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/debug.h"

namespace ads {
namespace {

// Timer 0 is still below this, so a show without countdown passes the first loop at least once.
constexpr float kNoCountdownTime = 0.001f;

engine::Ref<LoadingScreenPopup>& Registered() {
    static engine::Ref<LoadingScreenPopup> registered = [] {
        engine::World::AddResetHook([] { Registered() = nullptr; });
        return engine::Ref<LoadingScreenPopup>();
    }();
    return registered;
}

double RealNow() {
    return engine::Time::realtimeSinceStartup();
}

}  // namespace

float LoadingScreenPopup::AdsLoadingScreenRemoteTiming::timing() const {
    if (!_isRemote)
        return _timing;
    // A custom key wins over the default one. With neither, the local timing is used even when
    // remote is on.
    const std::string& key = _keyRemote.empty() ? RemoteKeyDefault : _keyRemote;
    if (key.empty())
        return _timing;
    return RemoteFloat(key, _timing);
}

int LoadingScreenPopup::AdsLoadingScreenTimings::startingCount() const {
    // Halves round away from zero, so the default 2.5 gives 3.
    return int(std::lround(_startingCount.timing()));
}

LoadingScreenPopup* LoadingScreenPopup::instance() {
    engine::Ref<LoadingScreenPopup>& registered = Registered();
    if (!registered)
        registered = engine::FindObjectOfType<LoadingScreenPopup>();
    return registered.get();
}

void LoadingScreenPopup::Awake() {
    if (Registered())
        return;
    Registered() = this;
    engine::DontDestroyOnLoad(gameObject());
}

void LoadingScreenPopup::OnDestroy() {
    // A second screen that never registered must not clear the first one's entry.
    if (Registered() == this)
        Registered() = nullptr;
}

const LoadingScreenPopup::AdsLoadingScreenTimings& LoadingScreenPopup::timings() const {
    return _timingsCurrent ? *_timingsCurrent : _timings;
}

float LoadingScreenPopup::timeAdsBreakCounting() const {
    return isSetLegacy ? _timeAdsBreakCounting : timings().timeToShow();
}

int LoadingScreenPopup::_startingCount() const {
    return isSetLegacy ? _adsBreakCountingTicks + 1 : timings().startingCount();
}

void LoadingScreenPopup::SetTimings(const AdsLoadingScreenTimings* t) {
    // The pointer is kept, so the timings must outlive their use here or be replaced with null
    // first.
    _timingsCurrent = t;
}

void LoadingScreenPopup::Show(AdUnit& unit, std::function<void()> onShow,
                              std::function<void()> onFail) {
    _adUnit = unit.weak_from_this();
    _actionOnShow = std::move(onShow);
    _onFail = std::move(onFail);
    _isActed = false;
    if (_isShowing) {
        // A task that is still waiting reads the unit and actions from the members, so resetting
        // its timer is enough to serve the new request.
        timer = 0;
        return;
    }
    const bool countdown = isAdsBreak;
    // The new number stops an older task. After a quick Hide and Show, _isShowing is true again
    // and the number alone tells the two apart.
    StartCoroutine(
        ShowTask(countdown ? timeAdsBreakCounting() : kNoCountdownTime, countdown, ++_generation));
}

engine::Task LoadingScreenPopup::ShowTask(float preShowTime, bool isCountdown,
                                          uint64_t generation) {
    SetState(true);
    _isShowing = true;
    double last = RealNow();
    co_await engine::NextFrame{};
    timer = 0;
    while (Current(generation) && timer < preShowTime) {
        if (isCountdown && _textCountdown) {
            const float left = 1.0f - timer / preShowTime;
            // With the legacy defaults (2.5 s, 3 ticks) the factor is 5: timer 0 shows 5, 0.6
            // gives 3.8 and shows 3, 2.4 gives 0.2 and shows 0.
            _textCountdown->text = std::to_string(int(float(_startingCount() + 1) * left));
        }
        last = RealNow();
        co_await engine::NextFrame{};
        timer += float(RealNow() - last);
    }
    timer = 0;
    while (Current(generation) && timer < _timeToShow) {
        // Locked anew each frame. A destroyed unit counts as not loaded, so the wait runs out and
        // the fail action follows.
        const auto unit = _adUnit.lock();
        if (unit && unit->loadStatus() == AdUnit::LoadStatus::loaded) {
            foundation::Debug::Log("###Spinner: Show Action!");
            RunOnce(_actionOnShow);
            co_return;
        }
        last = RealNow();
        co_await engine::NextFrame{};
        timer += float(RealNow() - last);
    }
    // A task that was hidden or replaced runs nothing; _Hide has already reported for a request it
    // cut short.
    if (Current(generation)) {
        foundation::Debug::Log("###Spinner: FAIL Action!");
        RunOnce(_onFail);
    }
}

void LoadingScreenPopup::RunOnce(std::function<void()>& action) {
    // Set before the call, so an action that hides the screen is not answered with the fail action
    // too.
    _isActed = true;
    std::function<void()> run = std::exchange(action, nullptr);
    if (run)
        run();
}

void LoadingScreenPopup::Update() {
    if (!State())
        return;
    // With the legacy defaults this is 2.5 + 4 + 0.2 = 6.7 s after the panel went on, countdown or
    // not.
    const double limit = timeAdsBreakCounting() + _timeToShow + kTakeDownMargin;
    if (TimeSinceShowed() > limit)
        _Hide();
}

void LoadingScreenPopup::Hide() {
    if (_isShowing)
        _Hide();
}

void LoadingScreenPopup::_Hide() {
    foundation::Debug::Log("##### HIDE");
    _adUnit.reset();
    std::function<void()> fail = std::exchange(_onFail, nullptr);
    _actionOnShow = nullptr;
    // Read before the flags are cleared, as it depends on both. The fail action runs last, so a
    // new Show made from it finds the state already reset.
    const bool wasWaiting = isHoldingRequest();
    _isShowing = false;
    _isActed = false;
    timer = 5;
    SetState(false);
    // The caller of a show always hears back: a rewarded request gets its false.
    if (wasWaiting && fail)
        fail();
}

bool LoadingScreenPopup::State() const {
    return _panel && _panel->activeSelf();
}

void LoadingScreenPopup::SetState(bool value) {
    if (_panel)
        _panel->SetActive(value);
    _SetTime(!value);
    if (value)
        timeEnabled = RealNow();
}

void LoadingScreenPopup::_SetTime(bool isTime) {
    if (!_isTimeStop)
        return;
    if (isTime) {
        engine::Time::SetTimeScale(_timescale);
    } else {
        // Saved before the freeze: a game running at 0.5 gets 0.5 back when the panel goes down.
        _timescale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
    }
}

double LoadingScreenPopup::TimeSinceShowed() const {
    return RealNow() - timeEnabled;
}

}  // namespace ads
