/*
 * Fetches the advertising id and the app set id from the platform plugin and holds back queued
 * tasks until the advertising id has arrived and consent is set. The plugin is given the game
 * object's name, and its answers come in through OnMessage. A good advertising id leads to a poll
 * for consent, then to the done flag and the queue; an error leads to a new request after a pause.
 * The ids, flags and queue are static, so tasks can be queued without an instance at hand, and a
 * world reset clears them.
 */
#include "consent/gaid_getter.h"

#include <utility>

#include "consent/gdpr_consent.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/debug.h"
#include "foundation/ff_logger.h"
#include "platform/service.h"

namespace consent {
namespace {

constexpr float kConsentPollSeconds = 0.1f;
constexpr float kRetrySeconds = 5.0f;

}  // namespace

// Empty unless both consents are set and granted, even when the id is already stored.
std::string GAIDGetter::gaid() {
    return IsConsentSet() && IsGaidAllowed() ? AdvertisingIdentifier : std::string();
}

void GAIDGetter::ExecuteOnGaid(std::function<void()> a) {
    EnsureResetHook();
    Log("Enquque task");
    _q.push_back(std::move(a));
    CheckTasksExec();
}

void GAIDGetter::ExecuteOnAdvertisingId(std::function<void(const std::string&)> a) {
    EnsureResetHook();
    Log("Enquque task()");
    // The id is read when the task runs, not when it is queued, so the callback gets an empty
    // string if consent was refused by then.
    _q.push_back([a = std::move(a)] { a(gaid()); });
    CheckTasksExec();
}

bool GAIDGetter::IsConsentSet() {
    const GDPRConsent* consent = GDPRConsent::instance();
    const bool ads = consent && consent->IsConsentAdsSet();
    const bool analytics = consent && consent->IsConsentAnalyticsSet();
    // Four fixed lines, so the wait for consent, which asks this often, builds no text.
    static constexpr std::string_view kLines[2][2] = {
        {"IsConsentSet = False && False", "IsConsentSet = False && True"},
        {"IsConsentSet = True && False", "IsConsentSet = True && True"}};
    Log(kLines[ads][analytics]);
    return ads && analytics;
}

// IsConsentSet asks whether both choices were made, this one whether both were a yes.
bool GAIDGetter::IsGaidAllowed() {
    const GDPRConsent* consent = GDPRConsent::instance();
    return consent && consent->IsConsentAds() && consent->IsConsentAnalytics();
}

// An id of nothing but zeros, dashes and blanks is invalid, and so is an empty one: "0000-00"
// fails, "00-a0" passes.
bool GAIDGetter::IsIdValid(std::string_view id) {
    return id.find_first_not_of("0- ") != std::string_view::npos;
}

void GAIDGetter::AwakeSingleton() {
    EnsureResetHook();
    _logSwitch = this;
    // The instance id sets this object's name apart from others. It must be added before the
    // requests, which pass the name on.
    gameObject().name += "_" + std::to_string(gameObject().GetInstanceID());
    GetGaid(gameObject().name);
    GetAppSetId(gameObject().name);
}

bool GAIDGetter::OnMessage(std::string_view method, std::string_view argument) {
    const std::string value(argument);
    if (method == "SubmitGaid") {
        SubmitGaid(value);
    } else if (method == "SubmitGaidError") {
        SubmitGaidError(value);
    } else if (method == "SubmitAppSetId") {
        SubmitAppSetId(value);
    } else if (method == "SubmitAppSetIdError") {
        SubmitAppSetIdError(value);
    } else {
        return false;
    }
    return true;
}

void GAIDGetter::SubmitGaid(const std::string& value) {
    LogSensitive("Retrieved GAID: " + value);
    AdvertisingIdentifier = value;
    // _isAdIdRetrieving stays true during the wait for consent, so a task queued meanwhile starts
    // no second request.
    StartCoroutine(WaitConsentThenDone());
}

void GAIDGetter::SubmitGaidError(const std::string& message) {
    Log("Error retrieving gaid: " + message);
    // Cleared before the retry, because GetGaid returns early while it is set.
    _isAdIdRetrieving = false;
    isAdverisingIdSet = false;
    StartCoroutine(RetryGaid());
}

void GAIDGetter::SubmitAppSetId(const std::string& value) {
    LogSensitive("Retrieved AppSetId: " + value);
    AppSetId = value;
    _isAppSetIdRetrieving = false;
    // Unlike the advertising id, this one waits for no consent and starts no tasks.
    IsAppSetIdSet = true;
}

void GAIDGetter::SubmitAppSetIdError(const std::string& message) {
    Log("Error: retrieving AppSetId: " + message);
    _isAppSetIdRetrieving = false;
    IsAppSetIdSet = false;
    StartCoroutine(RetryAppSetId());
}

platform::IAdvertisingIdPlugin& GAIDGetter::getDefaultPlugin() {
    return platform::Service<platform::IAdvertisingIdPlugin>::Get();
}

void GAIDGetter::GetGaid(const std::string& name) {
    if (_isAdIdRetrieving || isAdverisingIdSet) {
        Log("Advertising id already set or in progress");
        return;
    }
    Log("get default plugin...");
    platform::IAdvertisingIdPlugin& plugin = getDefaultPlugin();
    // Set before the call, so that an answer arriving during it can clear the flag for good.
    _isAdIdRetrieving = true;
    Log("Call GetGaid... name: " + name);
    plugin.GetGaid(name);
}

void GAIDGetter::GetAppSetId(const std::string& name) {
    if (_isAppSetIdRetrieving || IsAppSetIdSet) {
        Log("AppSetId id already set or in progress");
        return;
    }
    IsAppSetIdSet = false;
    Log("get default plugin...");
    platform::IAdvertisingIdPlugin& plugin = getDefaultPlugin();
    _isAppSetIdRetrieving = true;
    Log("Call GetAppSetId... name: " + name);
    plugin.GetAppSetId(name);
}

void GAIDGetter::CheckTasksExec() {
    if (!isAdverisingIdSet) {
        // True also in the pause after an error: a new task then asks at once, and the pending
        // retry returns early if that request is still open or has succeeded.
        if (!_isAdIdRetrieving) {
            const std::string& name = instance()->gameObject().name;
            GetGaid(name);
            GetAppSetId(name);
        }
        return;
    }
    Log("Executing tasks.");
    while (!_q.empty()) {
        // Taken off the queue before it runs, because a task may queue another and so re-enter
        // this loop. If A queues C while B waits, the inner loop runs B and C before A returns.
        std::function<void()> task = std::move(_q.front());
        _q.pop_front();
        task();
    }
}

void GAIDGetter::_SetAdvertisingIdDone() {
    _isAdIdRetrieving = false;
    isAdverisingIdSet = true;
    Log("Userid SET - OK");
    CheckTasksExec();
}

engine::Task GAIDGetter::WaitConsentThenDone() {
    // Consent is tested before the first pause and the wait has no time limit: tasks stay queued
    // until both choices are made.
    while (!IsConsentSet()) {
        Log("_Wait Consent set...");
        co_await engine::WaitForSecondsRealtime{kConsentPollSeconds};
    }
    _SetAdvertisingIdDone();
}

engine::Task GAIDGetter::RetryGaid() {
    Log("Retry in 5 seconds...");
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
    GetGaid(gameObject().name);
}

engine::Task GAIDGetter::RetryAppSetId() {
    Log("Retry in 5 seconds...");
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
    GetAppSetId(gameObject().name);
}

void GAIDGetter::Log(std::string_view message) {
    const GAIDGetter* live = _logSwitch.get();
    if (live && !live->isLog)
        return;
    thread_local std::string line;  // reused: the consent wait logs several times a second
    line.assign("UserIdGetter: ").append(message);
    foundation::Debug::Log(line);
}

void GAIDGetter::LogSensitive(const std::string& message) {
    const GAIDGetter* live = _logSwitch.get();
    // Passes the switch on to FFLogger instead of returning early as Log does; without a live
    // instance it counts as on.
    foundation::FFLogger::Log("UserIdGetter: " + message, true, !live || live->isLog);
}

// The static's initializer registers the hook once, however many callers come through. Tasks still
// queued at a reset are dropped without being run.
void GAIDGetter::EnsureResetHook() {
    static const bool registered = [] {
        engine::World::AddResetHook([] {
            isAdverisingIdSet = false;
            AdvertisingIdentifier.clear();
            _isAdIdRetrieving = false;
            IsAppSetIdSet = false;
            AppSetId.clear();
            _isAppSetIdRetrieving = false;
            _q.clear();
            _logSwitch = nullptr;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace consent
