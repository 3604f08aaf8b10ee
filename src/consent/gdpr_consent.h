// Interim: the analytics half of the consent outcome as the analytics channels hear it,
// until the full consent flow lands.
#pragma once

#include "engine/core/event.h"
#include "foundation/singleton_component.h"

namespace consent {

class GDPRConsent : public foundation::SingletonComponent<GDPRConsent> {
public:
    engine::Event<bool> OnAnalyticsConsent;

    bool IsConsentAnalyticsSet() const { return _isConsentAnalyticsSet; }
    bool IsConsentAnalytics() const { return _isConsentAnalytics; }

    // Records the analytics answer and announces it.
    void SubmitAnalytics(bool isAnalytics);

private:
    bool _isConsentAnalyticsSet = false;
    bool _isConsentAnalytics = false;
};

}  // namespace consent
