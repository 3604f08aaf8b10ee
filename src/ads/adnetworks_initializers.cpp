/*
 * Passes an initialization request along a chain: the VPN link hands it to the consent link, which
 * hands it to the companion-app link, which calls the ad manager. The first two use the base class
 * gate, which remembers an early request and replays it from ConditionsMet, forwarding once. A
 * request and its condition may therefore arrive in either order. The last link bypasses that
 * gate, picks a settings record by installed apps, and later checks that the manager really uses
 * it.
 */
#include "ads/adnetworks_initializers.h"

#include "ads/app_install_checker.h"
#include "consent/gdpr_consent.h"
#include "consent/vpn_checker_controller.h"
#include "foundation/routines.h"

namespace ads {

// --- the VPN gate ------------------------------------------------------------------------

void AdNetworksManagerVpnInitializer::Start() {
    // Without a checker nothing is subscribed and the condition is not met here, so this link
    // keeps holding requests.
    consent::VpnCheckerController* checker = consent::VpnCheckerController::instance();
    if (!checker)
        return;
    _checker = checker;
    engine::Ref<AdNetworksManagerVpnInitializer> self(this);
    _token = checker->onTestPassedChanged.add([self](bool isPassed) {
        if (self)
            self->OnVpnTestPass(isPassed);
    });
    _isSubscribed = true;
    // The check is a static function, so it does not depend on this component staying alive.
    if (AdNetworksManager* manager = AdNetworksManager::instance())
        manager->AddAdsAllowChecker(&IsAdsAllowedByVpnChecker);
    // The subscription covers only events from now on, so a test that has already passed has to be
    // read directly.
    if (checker->isTestPassed())
        ConditionsMet();
}

// A failed test keeps the subscription, so a later pass can still open the gate; after a pass it
// is no longer needed.
void AdNetworksManagerVpnInitializer::OnVpnTestPass(bool isPassed) {
    if (!isPassed)
        return;
    Log("Test Passed - INIT NEXT");
    ConditionsMet();
    Unsubscribe();
}

// A missing checker counts as not allowed.
bool AdNetworksManagerVpnInitializer::IsAdsAllowedByVpnChecker() {
    consent::VpnCheckerController* checker = consent::VpnCheckerController::instance();
    return checker && checker->isTestPassed();
}

// Can be called repeatedly: the flag makes the second call, such as OnDestroy after a passed test,
// do nothing.
void AdNetworksManagerVpnInitializer::Unsubscribe() {
    if (_isSubscribed && _checker)
        _checker->onTestPassedChanged.remove(_token);
    _isSubscribed = false;
}

void AdNetworksManagerVpnInitializer::OnDestroy() {
    Unsubscribe();
    AdnetworksInitializerBase::OnDestroy();
}

// --- the ads-consent decision ------------------------------------------------------------

void AdNetworksGDPRInitializer::Start() {
    consent::GDPRConsent* gdpr = consent::GDPRConsent::instance();
    if (!gdpr)
        return;
    _consent = gdpr;
    engine::Ref<AdNetworksGDPRInitializer> self(this);
    _token = gdpr->OnAdsConsent.add([self](bool isConsent) {
        if (self)
            self->OnGdprConsent(isConsent);
    });
    // Picks up a decision made before this component started, which the subscription would not
    // deliver.
    if (gdpr->IsConsentAdsSet())
        OnGdprConsent(gdpr->IsConsentAds());
}

void AdNetworksGDPRInitializer::OnGdprConsent(bool isConsent) {
    Log(std::string("OnGdprConsent ") + Bool(isConsent));
    // Must be stored before ConditionsMet, which may replay a held request at once. That replay
    // passes true, and the Initialize override replaces it with this value: after a refusal, false
    // goes down the chain. Once the request has been forwarded, a later decision changes only this
    // field and is not sent on.
    _isConsent = isConsent;
    ConditionsMet();
}

void AdNetworksGDPRInitializer::ForceConsentIfNeeded() {
    if (_isConditionsMet)
        return;
    Log("###Force get gdpr");
    if (consent::GDPRConsent* gdpr = consent::GDPRConsent::instance())
        gdpr->GetConsent();
}

void AdNetworksGDPRInitializer::Initialize(bool) {
    // Comes first because GetConsent might deliver the decision during the call; _isConsent is
    // read afterwards, so such an answer is included. The caller's own consent argument is
    // ignored.
    ForceConsentIfNeeded();
    AdnetworksInitializerBase::Initialize(_isConsent);
}

void AdNetworksGDPRInitializer::Initialize(std::shared_ptr<AdsSettings> settings, bool) {
    ForceConsentIfNeeded();
    AdnetworksInitializerBase::Initialize(std::move(settings), _isConsent);
}

void AdNetworksGDPRInitializer::OnDestroy() {
    // Stays null when Start found no consent object, and then there is nothing to remove.
    if (_consent)
        _consent->OnAdsConsent.remove(_token);
    AdnetworksInitializerBase::OnDestroy();
}

// --- the companion apps ------------------------------------------------------------------

void AdnetworksAppdependentInitializer::Awake() {
    AdnetworksInitializerBase::Awake();
    ConditionsMet();
}

void AdnetworksAppdependentInitializer::Initialize(bool GDPRConsent) {
    _Init(GDPRConsent);
}

void AdnetworksAppdependentInitializer::Initialize(std::shared_ptr<AdsSettings>, bool GDPRConsent) {
    _Init(GDPRConsent);
}

std::shared_ptr<AdnetworksSettingContainer> AdnetworksAppdependentInitializer::SettingsToInit()
    const {
    // The case with both apps is tested before the single ones, otherwise such a device would get
    // the record for one app. An unassigned slot comes back as null, which _Init and Check treat
    // as the default settings.
    const bool osmerin = AppInstallChecker::CheckAppInstallation(PACKAGE_OSMERIN);
    const bool palomino = AppInstallChecker::CheckAppInstallation(PACKAGE_PALOMINO);
    if (osmerin && palomino)
        return _settingsBoth;
    if (osmerin)
        return _settingsOsmerin;
    if (palomino)
        return _settingsPalomino;
    return _settingsNone;
}

bool AdnetworksAppdependentInitializer::IsNoSettings() const {
    return !_settingsNone && !_settingsOsmerin && !_settingsPalomino && !_settingsBoth;
}

void AdnetworksAppdependentInitializer::Restore(std::shared_ptr<AdnetworksSettingContainer> c) {
    _settingsPalomino = c;
    _settingsBoth = c;
}

// Runs on every call, with no once-only guard, and schedules one check each time.
void AdnetworksAppdependentInitializer::_Init(bool GDPRConsent) {
    const std::shared_ptr<AdnetworksSettingContainer> container = SettingsToInit();
    if (!container || !container->settings) {
        LogChain("Init with default settings");
        ad()->Initialize(GDPRConsent);
    } else {
        LogChain("Init with " + container->name);
        ad()->Initialize(container->settings, GDPRConsent);
    }
    ScheduleCheck();
}

void AdnetworksAppdependentInitializer::ScheduleCheck() {
    engine::Ref<AdnetworksAppdependentInitializer> self(this);
    foundation::Routines::ActionDelayed(
        [self] {
            if (self)
                self->Check();
        },
        CHECK_DELAY);
}

void AdnetworksAppdependentInitializer::Check() {
    AdNetworksManager* manager = AdNetworksManager::instance();
    if (!manager)
        return;
    // Keeps polling every CHECK_DELAY seconds until the manager is initialized; with no manager at
    // all the polling ends.
    if (!manager->IsInitialized()) {
        ScheduleCheck();
        return;
    }
    const std::shared_ptr<AdnetworksSettingContainer> container = SettingsToInit();
    const std::shared_ptr<AdsSettings> expected =
        container && container->settings ? container->settings : manager->settingsDefault;
    // Compares identity, not contents: an equal copy of the record would be reported as wrong. The
    // apps are looked up again here, so one installed or removed since _Init can change the
    // expected record.
    if (expected.get() == manager->adUnitsCurrent())
        LogChain("check OK");
    else
        foundation::Debug::LogError("ADNETWORKS INITED WITH WRONG SETTINGS");
}

void AdnetworksAppdependentInitializer::LogChain(const std::string& msg) {
    foundation::Debug::Log("###AdnetwInitializer: " + msg);
}

}  // namespace ads
