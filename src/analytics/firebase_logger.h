// Firebase Analytics as a consent-gated channel: "level_complete" events with the game's
// id and the level's values, held until consent and Firebase readiness allow them.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "analytics/custom_stats.h"
#include "analytics/firebase_initializer.h"
#include "analytics/gdpr_depend_analytics_service.h"
#include "platform/firebase.h"

namespace analytics {

class FirebaseLogger
    : public GdprDependAnalyticsService<FirebaseLogger, std::vector<platform::AnalyticsParameter>> {
public:
    bool isDependencyResolve = true;

    FirebaseLogger();
    void Start() override;
    void OnDestroy() override;

    // `time` in seconds; `isNewRecord` is accepted and not sent.
    void LogLevelComplete(int level, float time, const std::string& gamemode,
                          const std::string& difficulty);
    void SubmitScore(int score, bool isNewRecord);
    void SubmitAmount(int amount, bool isNewRecord);
    void SubmitScoreAmount(int score, int amount, bool isNewRecord);
    void SubmitCustomStats(const CustomStats& stats, const std::string& _parameterName);

    std::string GameId() const;
    bool isDependencyReady() { return CheckConditions(); }

protected:
    void OnInitialization() override {}
    bool CheckConditions() override { return !isDependencyResolve || _isFirebaseReady; }
    void SendEvent(const std::string& eventName,
                   const std::vector<platform::AnalyticsParameter>& parameters) override;

private:
    bool _isFirebaseReady = false;
    engine::Ref<FirebaseInitializer> _firebase;
    uint64_t _readyToken = 0;
};

}  // namespace analytics
