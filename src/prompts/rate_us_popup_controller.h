// Decides when to ask for a store review: after enough events (won levels), a delay since
// start-up and a remote roll-out percentage; at most once per installation, marked the
// moment the in-app review flow starts.
#pragma once

#include <string>

#include "analytics/firebase_remote_config_controller.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/singleton_component.h"

namespace prompts {

class RateUsPopupController : public foundation::SingletonComponent<RateUsPopupController> {
public:
    static constexpr const char* FB_USER_SHOW_PERCENTAGE = "rate_review_show_percentage";
    static constexpr const char* FB_SHOW_AFTER_EVENTS_COUNTED = "rate_review_matches_required";
    static constexpr const char* FB_SHOW_AFTER_TIME_SECONDS = "rate_review_delay";
    static constexpr const char* USER_RATEUS_POPUP_PERCENT_KEY = "RATE_US_PERCENT";
    static constexpr const char* kEventsCounterKey = "RateUsEventsCounter";
    static constexpr const char* kAlreadyRatedKey = "rateReview_alreadyRated";

    int _showAfterEventCounted = 0;
    int _secondsToNextShowing = 90;
    bool _isSaveEventCountingBetweenSessions = false;
    bool _isTriggerOnStart = false;
    bool _isDebug = true;  // never draws a roll-out number
    bool _isLog = true;

    engine::Event<> onDialogShow;  // right before the review flow starts
    engine::DateTime nextTimeShow;

    void Start() override;
    void OnDestroy() override;

    // `delay` in game seconds.
    void ShowReviewCheck(bool isAddEvent, float delay);
    void ShowReviewNow();

    int EventsCounter() const;
    void SetEventsCounter(int count);

    int _userRateUsPercent();
    void SetUserRateUsPercent(int percent);

    bool isAlreadyRated() const;

private:
    int showAfterEventsCounted() const;
    int showAfterSeconds() const;
    bool _isEnabledByExperiment();
    bool _isAllowedShowByTime() const;
    bool _isDialogReady();
    void _ResetTimeToNextDialogShow();
    void OnFbaseUpdated();
    void Log(const std::string& message) const;
    engine::Task TriggerOnStart();
    engine::Task ShowDelayed(float delay);

    int _eventsCounter = 0;
    engine::DateTime _timeStart;
    engine::Ref<analytics::FirebaseRemoteConfigController> _remote;
    engine::EventToken _updatedToken = 0;
};

}  // namespace prompts
