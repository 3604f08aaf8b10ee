#include "consent/gdpr_consent.h"

namespace consent {

void GDPRConsent::SubmitAnalytics(bool isAnalytics) {
    _isConsentAnalyticsSet = true;
    _isConsentAnalytics = isAnalytics;
    OnAnalyticsConsent.Invoke(isAnalytics);
}

}  // namespace consent
