/*
 * Counts events and, once the roll-out share, the delay and the event count all allow it, hands
 * over to the in-app review flow. Start registers fallback settings, opens the waiting period and
 * subscribes for the remote values, whose arrival resets the earliest show time. ShowReviewCheck
 * is the gated way in: it counts, tests, then calls ShowReviewNow at once or after a wait. The
 * roll-out number and the rated mark are kept in PlayerPrefs; the event count is kept there only
 * when the component is set to save it.
 */
#include "prompts/rate_us_popup_controller.h"

#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/bool_text.h"
#include "foundation/debug.h"
#include "prompts/inapp_reviews_controller.h"

namespace prompts {
namespace {

using analytics::FirebaseRemoteConfigController;
using foundation::BoolText;

// The start-up check runs once per process, whatever the scene loads.
bool& TriggeredOnStart() {
    static bool triggered = false;
    // Being static, the hook is registered once, at the first call; a world reset then clears the
    // flag, so the next world gets a start-up check of its own.
    static const bool hooked = [] {
        engine::World::AddResetHook([] { TriggeredOnStart() = false; });
        return true;
    }();
    (void)hooked;
    return triggered;
}

// Gives 0 when there is no controller: the event and time conditions then ask for no wait, while a
// drawn roll-out number of 1 or more lies above 0 and holds the review back.
int RemoteInt(const char* key) {
    FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::instance();
    return remote ? remote->GetValue<int>(key, 0) : 0;
}

}  // namespace

void RateUsPopupController::Start() {
    _timeStart = engine::DateTime::UtcNow();
    Log(" Set Fbase Dafaults...");
    FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::instance();
    if (remote) {
        // The defaults go in before _ResetTimeToNextDialogShow, which reads the delay back through
        // the remote controller.
        remote->AddDefault(FB_USER_SHOW_PERCENTAGE, std::string("100"));
        remote->AddDefault(FB_SHOW_AFTER_EVENTS_COUNTED, std::to_string(_showAfterEventCounted));
        remote->AddDefault(FB_SHOW_AFTER_TIME_SECONDS, std::to_string(_secondsToNextShowing));
    }
    _ResetTimeToNextDialogShow();
    if (remote) {
        _remote = remote;
        _updatedToken = remote->onUpdated.add([this] { OnFbaseUpdated(); });
    }
    _timeStart = engine::DateTime::UtcNow();
    if (_isTriggerOnStart && !TriggeredOnStart()) {
        TriggeredOnStart() = true;
        StartCoroutine(TriggerOnStart());
    }
}

void RateUsPopupController::OnDestroy() {
    if (_remote)
        _remote->onUpdated.remove(_updatedToken);
    SingletonComponent::OnDestroy();
}

engine::Task RateUsPopupController::TriggerOnStart() {
    Log("Trigger OnStart after 3s...");
    co_await engine::WaitForSecondsRealtime{2};
    Log("Trigger OnStart now.");
    ShowReviewCheck(true, 0);
}

// Drops its own subscription, so it runs for the first update only. The time is counted from
// start-up, not from the update: started at 12:00:00 with a delay of 90, an update at 12:00:20
// gives 12:01:30.
void RateUsPopupController::OnFbaseUpdated() {
    Log("OnFbaseUpdated");
    if (_remote)
        _remote->onUpdated.remove(_updatedToken);
    _remote = nullptr;
    nextTimeShow = _timeStart.AddSeconds(showAfterSeconds());
    Log("Set NextTimeShow " + nextTimeShow.ToString() + " |  delay " +
        std::to_string(showAfterSeconds()));
}

void RateUsPopupController::ShowReviewCheck(bool isAddEvent, float delay) {
    // The event is added before any test, so it counts towards the very check that brings it, and
    // events go on being counted after the review was asked for.
    if (isAddEvent) {
        SetEventsCounter(EventsCounter() + 1);
        Log("counted " + std::to_string(EventsCounter()) + " events");
    }
    if (isAlreadyRated()) {
        Log("Already rated");
        return;
    }
    const bool enabled = _isEnabledByExperiment();
    const bool ready = _isDialogReady();
    Log(BoolText(enabled) + " " + BoolText(ready));
    if (!enabled || !ready)
        return;
    if (delay <= 0.0001f)
        ShowReviewNow();
    else
        StartCoroutine(ShowDelayed(delay));
}

engine::Task RateUsPopupController::ShowDelayed(float delay) {
    co_await engine::WaitForSeconds{delay};
    ShowReviewNow();
}

// Tests nothing itself, so a direct call starts the flow even when the rated mark is already set.
void RateUsPopupController::ShowReviewNow() {
    onDialogShow.Invoke();
    _ResetTimeToNextDialogShow();
    // Saved before the flow is asked for, so later checks stop at isAlreadyRated whatever the
    // player answers.
    engine::PlayerPrefs::SetInt(kAlreadyRatedKey, 1);
    Log("Show Review");
    InappReviewsController::Show();
}

int RateUsPopupController::EventsCounter() const {
    return _isSaveEventCountingBetweenSessions ? engine::PlayerPrefs::GetInt(kEventsCounterKey, 0)
                                               : _eventsCounter;
}

void RateUsPopupController::SetEventsCounter(int count) {
    if (_isSaveEventCountingBetweenSessions)
        engine::PlayerPrefs::SetInt(kEventsCounterKey, count);
    else
        _eventsCounter = count;
    Log("Set " + std::to_string(count) + " events");
}

// Draws the player's number once and stores it, so a player stays on one side of a fixed roll-out.
// A stored number wins even in debug mode; without one, debug gives 0 and stores nothing.
int RateUsPopupController::_userRateUsPercent() {
    if (engine::PlayerPrefs::HasKey(USER_RATEUS_POPUP_PERCENT_KEY))
        return engine::PlayerPrefs::GetInt(USER_RATEUS_POPUP_PERCENT_KEY, 0);
    if (_isDebug)
        return 0;
    const int percent = engine::Random::Range(1, 100);
    engine::PlayerPrefs::SetInt(USER_RATEUS_POPUP_PERCENT_KEY, percent);
    Log("User RateUs percent is " + std::to_string(percent));
    return percent;
}

void RateUsPopupController::SetUserRateUsPercent(int percent) {
    Log("User RateUs percent is changed");
    engine::PlayerPrefs::SetInt(USER_RATEUS_POPUP_PERCENT_KEY, percent);
}

bool RateUsPopupController::isAlreadyRated() const {
    return engine::PlayerPrefs::GetInt(kAlreadyRatedKey, 0) == 1;
}

int RateUsPopupController::showAfterEventsCounted() const {
    return RemoteInt(FB_SHOW_AFTER_EVENTS_COUNTED);
}

int RateUsPopupController::showAfterSeconds() const {
    return RemoteInt(FB_SHOW_AFTER_TIME_SECONDS);
}

bool RateUsPopupController::_isEnabledByExperiment() {
    const int remotePercent = RemoteInt(FB_USER_SHOW_PERCENTAGE);
    Log("firebase percent is " + std::to_string(remotePercent));
    // With a stored number of 45, a remote 30 leaves the player out and a later 50 lets them in.
    return remotePercent >= _userRateUsPercent();
}

bool RateUsPopupController::_isAllowedShowByTime() const {
    return engine::DateTime::UtcNow() > nextTimeShow;
}

bool RateUsPopupController::_isDialogReady() {
    const bool byTime = _isAllowedShowByTime();
    const int count = EventsCounter();
    const int required = showAfterEventsCounted();
    // Reaching the required count is enough: 3 of 3 passes, and a requirement of 0 leaves only the
    // time to wait for.
    if (byTime && count >= required) {
        Log("Dialog ready! (" + std::to_string(count) + "/" + std::to_string(required));
        return true;
    }
    Log("Dialog not ready. Time: " + BoolText(byTime) +
        " (now: " + engine::DateTime::UtcNow().ToString() +
        " next show: " + nextTimeShow.ToString() + "delay " + std::to_string(showAfterSeconds()) +
        "  events: " + std::to_string(count) + "/" + std::to_string(_showAfterEventCounted));
    return false;
}

void RateUsPopupController::_ResetTimeToNextDialogShow() {
    nextTimeShow = engine::DateTime::UtcNow().AddSeconds(showAfterSeconds());
    Log("Next show allowed at: " + nextTimeShow.ToString());
}

void RateUsPopupController::Log(const std::string& message) const {
    if (_isLog)
        foundation::Debug::Log("### [RateUsPopup]: " + message);
}

}  // namespace prompts
