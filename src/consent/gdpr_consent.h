// Decides once per launch whether ads and analytics may use the player's data. The
// mediation SDK's configuration says whether consent applies; where it does, a stored
// answer is replayed, or the dialog is shown with texts downloaded from the consent
// server. Analytics consent is always announced before ads consent.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/sdk_subscriptions.h"
#include "consent/gdpr_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/web/web_request.h"
#include "platform/mediation_sdk.h"
#include "spindrop/build_settings.h"

namespace consent {

class GDPRPanel;

class GDPRConsent : public engine::Component {
public:
    bool isLog = true;
    engine::Event<bool> OnAdsConsent;
    engine::Event<bool> OnAnalyticsConsent;
    int tryCounter = 0;  // download attempts in this process, never reset
    int maxTryCounter = 3;
    // Consent document sources, chosen by the company name (GetUrl).
    std::string consentBasePrimary = spindrop::build::kConsentHostPrimary;
    std::string consentBaseSecondary = spindrop::build::kConsentHostSecondary;
    int requestTimeoutSeconds = 15;  // a mute server ends the attempt as a failure
    std::string trustedCaFile;       // tests only: a test authority, instead of the system's

    // The live instance, or null; never creates one.
    static GDPRConsent* instance();

    inline static GdprData _data;  // the texts last applied
    inline static engine::Event<> OnDataLoaded;

    bool IsConsentAds() const { return _isConsentAds; }
    bool IsConsentAdsSet() const { return _isConsentAdsSet; }
    bool IsConsentAnalytics() const { return _isConsentAnalytics; }
    bool IsConsentAnalyticsSet() const { return _isConsentAnalyticsSet; }

    static bool isGDPRSaved();
    static bool isAnalyticsEnabledLastTime();
    static bool isAdsEnabledLastTime();

    // Announces both consents once both are known, polling every 0.3 s until then.
    void GetConsent();
    void submitUserConsentAnalytics(bool value, bool isSave);
    void submitUserConsentAds(bool value, bool isSave);
    void OnRecieveConsentFromPanel(bool isAds, bool isAnalytics);
    static std::optional<std::string> GetString(const std::string& name);
    void WaitInternetConnection(std::function<void()> action);
    static void Log(const std::string& m);

    std::string GetUrl() const;
    static GdprData GetDefaultJsonData();
    void ApplyData(const std::string& json);
    // The built-in texts in place of a document that could not be used, for `why`.
    void ApplyBuiltIn(const std::string& why);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The SDK's "initialised" notification, carried from its worker to the frame thread.
    struct SdkHandover;

    void FixOldVer();
    void _GetConsent();
    void OnSdkInitialized(const platform::SdkConfiguration& config);
    void ShowUserConsentCheck();
    void GetConsentTry();
    void OnAttemptFailed();
    void ApplyDocument(GdprData document);
    GDPRPanel* FindPanel();
    engine::Task RequestData();
    // Applies the document of a finished download; false for a failed attempt (logged).
    bool TakeDocument(const engine::WebRequest& request);
    engine::Task _WaitInternetConnection(std::function<void()> action);
    static void EnsureResetHook();

    bool _isConsentAdsSet = false;
    bool _isConsentAds = false;
    bool _isConsentAnalyticsSet = false;
    bool _isConsentAnalytics = false;
    engine::Ref<GDPRPanel> _panel;
    bool _isPanelSearched = false;
    std::shared_ptr<SdkHandover> _sdkHandover;
    ads::SdkSubscriptions _sdkSubscription;  // the SDK start answer, while awaited

    inline static engine::Ref<GDPRConsent> _instance;
};

}  // namespace consent
