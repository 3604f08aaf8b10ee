#include "consent/gdpr_consent.h"

#include "engine/core/objects.h"

namespace consent {

GDPRConsent* GDPRConsent::instance() {
    return _instance.get();
}

void GDPRConsent::Awake() {
    if (_instance && _instance.id() != id()) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GDPRConsent::submitUserConsentAnalytics(bool value, bool) {
    _isConsentAnalytics = value;
    _isConsentAnalyticsSet = true;
    OnAnalyticsConsent.Invoke(value);
}

void GDPRConsent::submitUserConsentAds(bool value, bool) {
    _isConsentAds = value;
    _isConsentAdsSet = true;
    OnAdsConsent.Invoke(value);
}

}  // namespace consent
