// Interim: the consent outcome as the analytics channels and the advertising id hear it,
// until the full consent flow lands. Analytics consent is announced before ads consent.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace consent {

class GDPRConsent : public engine::Component {
public:
    engine::Event<bool> OnAdsConsent;
    engine::Event<bool> OnAnalyticsConsent;

    // The live instance, or null; never creates one.
    static GDPRConsent* instance();

    bool IsConsentAds() const { return _isConsentAds; }
    bool IsConsentAdsSet() const { return _isConsentAdsSet; }
    bool IsConsentAnalytics() const { return _isConsentAnalytics; }
    bool IsConsentAnalyticsSet() const { return _isConsentAnalyticsSet; }

    // Records an answer and announces it; `isSave` is accepted and not stored here.
    void submitUserConsentAnalytics(bool value, bool isSave);
    void submitUserConsentAds(bool value, bool isSave);

    void Awake() override;

private:
    bool _isConsentAdsSet = false;
    bool _isConsentAds = false;
    bool _isConsentAnalyticsSet = false;
    bool _isConsentAnalytics = false;

    inline static engine::Ref<GDPRConsent> _instance;
};

}  // namespace consent
