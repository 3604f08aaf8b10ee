#include "consent/gaid_getter.h"

#include <utility>

#include "consent/gdpr_consent.h"
#include "engine/core/world.h"

namespace consent {

void GAIDGetter::EnsureResetHook() {
    static const bool hooked = [] {
        engine::World::AddResetHook([] {
            isAdverisingIdSet = false;
            AdvertisingIdentifier.clear();
            _q.clear();
        });
        return true;
    }();
    (void)hooked;
}

std::string GAIDGetter::gaid() {
    return IsConsentSet() && IsGaidAllowed() ? AdvertisingIdentifier : std::string();
}

bool GAIDGetter::IsConsentSet() {
    const GDPRConsent* gdpr = GDPRConsent::instance();
    return gdpr && gdpr->IsConsentAdsSet() && gdpr->IsConsentAnalyticsSet();
}

bool GAIDGetter::IsGaidAllowed() {
    const GDPRConsent* gdpr = GDPRConsent::instance();
    return gdpr && gdpr->IsConsentAds() && gdpr->IsConsentAnalytics();
}

void GAIDGetter::ExecuteOnGaid(std::function<void()> a) {
    EnsureResetHook();
    _q.push_back(std::move(a));
    CheckTasksExec();
}

void GAIDGetter::SubmitGaid(const std::string& value) {
    EnsureResetHook();
    AdvertisingIdentifier = value;
    _isGaidReceived = true;
    Update();
}

// Consent may follow the identifier: checked once a frame until both are known.
void GAIDGetter::Update() {
    if (isAdverisingIdSet || !_isGaidReceived || !IsConsentSet())
        return;
    isAdverisingIdSet = true;
    CheckTasksExec();
}

void GAIDGetter::CheckTasksExec() {
    if (!isAdverisingIdSet)
        return;
    while (!_q.empty()) {
        std::function<void()> task = std::move(_q.front());
        _q.pop_front();
        task();
    }
}

}  // namespace consent
