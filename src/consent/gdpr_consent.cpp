/*
 * Settles the ads and analytics consents of one launch and announces them through events. Awake
 * registers the single instance, Start launches the mediation SDK, and Update picks up its
 * configuration. OnSdkInitialized then grants both consents unsaved, replays the stored answers,
 * or goes through GetConsentTry and RequestData to a consent document and the panel. Each path
 * that yields an answer ends in submitUserConsentAnalytics followed by submitUserConsentAds, an
 * order to keep because only the second marks the answer as saved.
 */
#include "consent/gdpr_consent.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

#include "ads/ad_networks_manager.h"
#include "ads/mediation_sdk.h"
#include "consent/gdpr_panel.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"
#include "engine/web/web_request.h"
#include "foundation/bool_text.h"
#include "foundation/debug.h"
#include "foundation/routines.h"
#include "foundation/service_address.h"
#include "platform/engine_analytics.h"
#include "platform/service.h"

namespace consent {
namespace {

using foundation::BoolText;

constexpr const char* kConsentSavedKey = "_isConsentSaved";
constexpr const char* kAnalyticsLastTimeKey = "_isAnalyticsEnabledLastTime";
constexpr const char* kAdsLastTimeKey = "_isAdsEnabledLastTime";
constexpr const char* kFixOldVerKey = "Z2Rwcl9maXhfYW5sdA";
constexpr const char* kPrimaryPath = "/public-lumeray/docs/gdpr_consent.json";
constexpr const char* kSecondaryPath = "/gdpr_consent_games_2/gdpr_game_data_kvd.json";
constexpr float kGetConsentPollSeconds = 0.3f;
constexpr float kInternetPollSeconds = 5.0f;
// The retry log line in RequestData spells this value out as text, so change both together.
constexpr float kRetrySeconds = 0.5f;

bool IsInternetReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

// Owned jointly by the component and the SDK callback, so a notification arriving after the
// component let go of it still writes into live memory. The mutex is needed because config is
// written and read on different threads.
struct GDPRConsent::SdkHandover {
    std::mutex mutex;
    std::optional<platform::SdkConfiguration> config;
};

GDPRConsent* GDPRConsent::instance() {
    EnsureResetHook();
    return _instance.get();
}

bool GDPRConsent::isGDPRSaved() {
    return engine::PlayerPrefs::GetInt(kConsentSavedKey, 0) == 1;
}

// A key never written reads as 0, so a missing answer counts as a refusal.
bool GDPRConsent::isAnalyticsEnabledLastTime() {
    return engine::PlayerPrefs::GetInt(kAnalyticsLastTimeKey, 0) == 1;
}

bool GDPRConsent::isAdsEnabledLastTime() {
    return engine::PlayerPrefs::GetInt(kAdsLastTimeKey, 0) == 1;
}

// The first instance survives scene loads; a later one destroys its own object and returns without
// touching _instance or the stored preferences.
void GDPRConsent::Awake() {
    EnsureResetHook();
    if (_instance && _instance.id() != id()) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    gameObject().name += "_" + std::to_string(gameObject().GetInstanceID());
    FixOldVer();
}

void GDPRConsent::Start() {
    _GetConsent();
}

void GDPRConsent::Update() {
    if (!_sdkHandover)
        return;
    std::optional<platform::SdkConfiguration> config;
    {
        // The lock covers only the exchange. The configuration is handled after release, so
        // consent listeners never run while the SDK's thread could be waiting for the mutex.
        std::lock_guard lock(_sdkHandover->mutex);
        config = std::exchange(_sdkHandover->config, std::nullopt);
    }
    if (!config)
        return;
    // Unsubscribing and dropping the handover first means the answer is handled once; later frames
    // return at the first test.
    _sdkSubscription.RemoveAll();
    _sdkHandover.reset();
    OnSdkInitialized(*config);
}

void GDPRConsent::OnDestroy() {
    // Leaves alone an SDK dropped since: its handlers went with it.
    _sdkSubscription.RemoveAll();
    // A duplicate destroyed by Awake also gets here, and the id comparison keeps it from clearing
    // the registered instance.
    if (_instance.id() == id())
        _instance = nullptr;
}

// Asks again where ads were accepted but analytics refused (saved 1, ads 1, analytics 0) by
// clearing just the saved flag. The marker key is set whatever was found, so a player who later
// gives that same answer is not asked on each launch. It runs in Awake, before Start can lead to a
// read of the saved flag.
void GDPRConsent::FixOldVer() {
    if (engine::PlayerPrefs::GetInt(kFixOldVerKey, 0) == 1)
        return;
    if (isGDPRSaved() && isAdsEnabledLastTime() && !isAnalyticsEnabledLastTime()) {
        Log("###UserConsent: FixOldVer 1");
        engine::PlayerPrefs::SetInt(kConsentSavedKey, 0);
    }
    engine::PlayerPrefs::SetInt(kFixOldVerKey, 1);
}

void GDPRConsent::_GetConsent() {
    Log("###GET Consent");
    // Subscribed before the start so an early answer is not missed; the SDK raises it on its
    // worker thread, and Update takes it over on the frame thread.
    _sdkHandover = std::make_shared<SdkHandover>();
    _sdkSubscription.RemoveAll();
    _sdkSubscription.Add(ads::Sdk().events().sdkInitialized,
                         [handover = _sdkHandover](platform::SdkConfiguration config) {
                             std::lock_guard lock(handover->mutex);
                             handover->config = config;
                         });
    ads::AdNetworksManager::instance()->InitializeMaxSdk();
}

// An unknown state is treated like one where consent does not apply: both consents are granted for
// this launch, but nothing is stored, so the next launch decides afresh.
void GDPRConsent::OnSdkInitialized(const platform::SdkConfiguration& config) {
    Log("###MaxSdkInitialized - Get consent...");
    if (config.consentDialogState == platform::ConsentDialogState::Applies) {
        Log("###Show Consent");
        ShowUserConsentCheck();
        return;
    }
    Log(config.consentDialogState == platform::ConsentDialogState::DoesNotApply
            ? "###No need to show consent"
            : "###Consent state is unknown - check next time");
    submitUserConsentAnalytics(true, false);
    submitUserConsentAds(true, false);
}

void GDPRConsent::ShowUserConsentCheck() {
    if (isGDPRSaved()) {
        submitUserConsentAnalytics(isAnalyticsEnabledLastTime(), true);
        submitUserConsentAds(isAdsEnabledLastTime(), true);
    } else {
        GetConsentTry();
    }
}

// Once the connection is back the wait calls this method again, which repeats the reachability
// test before starting a download.
void GDPRConsent::GetConsentTry() {
    if (IsInternetReachable()) {
        StartCoroutine(RequestData());
    } else {
        WaitInternetConnection([self = engine::Ref<GDPRConsent>(this)] {
            if (self)
                self->GetConsentTry();
        });
    }
}

// Raises the events again even if the submit methods already did, which serves listeners that
// subscribed late; earlier listeners hear the value twice. If only one consent is known, neither
// is announced and the check repeats.
void GDPRConsent::GetConsent() {
    if (_isConsentAdsSet && _isConsentAnalyticsSet) {
        OnAdsConsent.Invoke(_isConsentAds);
        OnAnalyticsConsent.Invoke(_isConsentAnalytics);
        return;
    }
    foundation::Routines::ActionDelayed(
        [self = engine::Ref<GDPRConsent>(this)] {
            if (self)
                self->GetConsent();
        },
        kGetConsentPollSeconds);
}

void GDPRConsent::submitUserConsentAnalytics(bool value, bool isSave) {
    if (isLog)
        Log(std::string("###GDPRConsent: submitUserConsentAnalytics called with value:") +
            BoolText(value));
    // The fields are set before the event, so a listener that queries the component sees the new
    // value.
    _isConsentAnalytics = value;
    _isConsentAnalyticsSet = true;
    if (isSave)
        engine::PlayerPrefs::SetInt(kAnalyticsLastTimeKey, value ? 1 : 0);
    OnAnalyticsConsent.Invoke(value);
    auto& analytics = platform::Service<platform::IEngineAnalytics>::Get();
    analytics.SetEnabled(value);
    analytics.SetDeviceStatsEnabled(value);
}

// The saved flag is written along with the ads answer. Were this called before the analytics
// answer is stored, an interruption between the two would leave a saved consent whose analytics
// part reads as refused.
void GDPRConsent::submitUserConsentAds(bool value, bool isSave) {
    if (isLog)
        Log(std::string("###GDPRConsent: submitUserConsentAds called with value:") +
            BoolText(value));
    _isConsentAds = value;
    _isConsentAdsSet = true;
    if (isSave) {
        engine::PlayerPrefs::SetInt(kAdsLastTimeKey, value ? 1 : 0);
        engine::PlayerPrefs::SetInt(kConsentSavedKey, 1);
    }
    if (isLog)
        Log("###GDPRConsent: INVOKE onAdsConsent");
    OnAdsConsent.Invoke(value);
}

// The panel reports ads first, while submission goes analytics first; mind the swapped order when
// editing.
void GDPRConsent::OnRecieveConsentFromPanel(bool isAds, bool isAnalytics) {
    submitUserConsentAnalytics(isAnalytics, true);
    submitUserConsentAds(isAds, true);
}

std::optional<std::string> GDPRConsent::GetString(const std::string& name) {
    return FindText(_data, name);
}

void GDPRConsent::WaitInternetConnection(std::function<void()> action) {
    StartCoroutine(_WaitInternetConnection(std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's frame across the waits.
// Reachability is tested before the first wait, so a connected device goes on without delay.
engine::Task GDPRConsent::_WaitInternetConnection(std::function<void()> action) {
    Log("###GDPRConsent: Start waiting for internet connection");
    while (!IsInternetReachable()) {
        Log("###GDPRConsent: Check internet connection...");
        co_await engine::WaitForSecondsRealtime{kInternetPollSeconds};
    }
    Log("###GDPRConsent: Internet connection wait - OK!");
    action();
}

void GDPRConsent::Log(const std::string& m) {
    // With no live instance the line is still written; isLog can silence it only while one exists.
    const GDPRConsent* live = instance();
    if (!live || live->isLog)
        foundation::Debug::Log("#GDPR_Consent: " + m);
}

std::string GDPRConsent::GetUrl() const {
    std::string company = engine::Application::companyName();
    // Lower-casing makes the match below ignore case. The unsigned char parameter matters because
    // passing std::tolower a negative char is undefined.
    std::transform(company.begin(), company.end(), company.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (company.find("norbet") != std::string::npos)
        return consentBasePrimary + kPrimaryPath;
    return consentBaseSecondary + kSecondaryPath;
}

// Makes one attempt and, on failure, starts itself again. With maxTryCounter at 3, attempts 1 and
// 2 are followed by a retry and a failed attempt 3 applies the built-in texts. A refused address
// uses up attempts just as a failed download does.
engine::Task GDPRConsent::RequestData() {
    ++tryCounter;
    Log("Request data (" + std::to_string(tryCounter) + ")...");
    co_await engine::NextFrame{};

    const std::string url = GetUrl();
    if (!foundation::IsAllowedServerBase(url)) {
        Log("Consent source refused, not https: " + url);
    } else {
        engine::WebRequest request(url);
        request.SetRequestHeader("Accept-Encoding", "gzip, deflate");
        request.SetTimeout(requestTimeoutSeconds);
        // A byte past the document limit, so the reader still refuses a body just over it
        // while a far longer one stops arriving at once.
        request.SetMaxBodyBytes(kMaxConsentBody + 1);
        foundation::SecureServerRequest(request, trustedCaFile);
        Log("Request " + url);
        request.Send();
        // The predicate refers to the local request, which stays alive because it belongs to this
        // suspended coroutine.
        co_await engine::WaitUntil{[&request] { return request.isDone(); }};
        if (TakeDocument(request))
            co_return;
    }

    if (tryCounter >= maxTryCounter) {
        Log("No consent texts after " + std::to_string(tryCounter) +
            " attempts, showing the built-in texts");
        ApplyDocument(GetDefaultJsonData());
        co_return;
    }
    Log("Retry " + std::to_string(tryCounter + 1) + " in 0.5 sec...");
    co_await engine::WaitForSeconds{kRetrySeconds};
    StartCoroutine(RequestData());
}

// True means no further attempt is needed, not that the document was good: a 200 answer that
// cannot be parsed also returns true, as ApplyData has then put the built-in texts in its place.
bool GDPRConsent::TakeDocument(const engine::WebRequest& request) {
    // Another attempt would download as much again.
    if (request.result() == engine::WebRequest::Result::BodyTooLarge) {
        ApplyBuiltIn(request.error());
        return true;
    }
    if (request.result() == engine::WebRequest::Result::ConnectionError) {
        Log("Can't get data: " + request.error());
        return false;
    }
    if (request.responseCode() != 200) {
        Log("ERR: " + request.statusName());
        return false;
    }
    const std::string body = foundation::BodyForLog(request.text());
    Log("Data retrieved OK: " + body);
    foundation::Debug::Log(request.GetResponseHeader("Content-Encoding") + " " +
                           request.GetResponseHeader("Content-Type") + " " + body);
    ApplyData(request.text());
    return true;
}

void GDPRConsent::ApplyData(const std::string& json) {
    std::string error;
    std::optional<GdprData> document = ReadGdprData(json, &error);
    if (document)
        ApplyDocument(std::move(*document));
    else
        ApplyBuiltIn(error);
}

void GDPRConsent::ApplyBuiltIn(const std::string& why) {
    foundation::Debug::LogError("#GDPR_Consent ERROR: " + why);
    Log("Consent document unreadable, showing the built-in texts: " + why);
    ApplyDocument(GetDefaultJsonData());
}

// The texts must be stored before the event and the panel, because the panel reads them back
// through the static GetString.
void GDPRConsent::ApplyDocument(GdprData document) {
    _data = std::move(document);
    OnDataLoaded.Invoke();
    if (GDPRPanel* panel = FindPanel()) {
        panel->ShowPanel([self = engine::Ref<GDPRConsent>(this)](bool isAds, bool isAnalytics) {
            if (self)
                self->OnRecieveConsentFromPanel(isAds, isAnalytics);
        });
    }
}

// The search runs once and a miss is remembered too, so a panel added afterwards is not found.
GDPRPanel* GDPRConsent::FindPanel() {
    if (!_isPanelSearched) {
        _isPanelSearched = true;
        _panel = gameObject().GetComponentInChildren<GDPRPanel>(true);
    }
    return _panel.get();
}

// The function-local static registers the hook a single time however often this is called. The
// hook clears the static members, which would otherwise outlive the world they belong to.
void GDPRConsent::EnsureResetHook() {
    static const bool registered = [] {
        engine::World::AddResetHook([] {
            _instance = nullptr;
            _data = {};
            OnDataLoaded.clear();
        });
        return true;
    }();
    (void)registered;
}

}  // namespace consent
