// Progress reports for the publisher's stats server: one HTTPS GET per report, its query
// carrying the app's id, the advertising id and the report's values. A consent-gated
// channel whose payload is the request address and whose readiness is a known
// advertising id.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "analytics/custom_stats.h"
#include "analytics/gdpr_depend_analytics_service.h"
#include "engine/core/date_time.h"

namespace analytics {

enum class ServerType { newServer = 0 };

class NetworkStatsSender : public GdprDependAnalyticsService<NetworkStatsSender, std::string> {
public:
    std::map<ServerType, std::string> _serverList;  // base addresses, ending in "/games/"
    int requestTimeoutSeconds = 30;
    std::string trustedCaFile;  // tests only: a test authority, instead of the system's
    // Reports waiting behind the one in flight; past it the oldest are dropped.
    static constexpr size_t kMaxQueuedReports = 100;

    NetworkStatsSender();

    void SubmitScore(int score, bool isNewRecord);
    void SubmitAmount(int amount, bool isNewRecord);
    void SubmitScoreAmount(int score, int amount, bool isNewRecord);
    void SubmitCustomStats(const CustomStats& stats, bool isNewRecord);

    void SubmitScoreCooldown(int score, bool isNewRecord);
    void SubmitScoreCooldownForced(bool isNewRecord);
    void SubmitScoreAmountCooldownForced(int amount, bool isNewRecord);

    // Timed: lasts `seconds` from now (UTC), ending at the first score report after that.
    void SetScoreMultiplier(int multiplier, int seconds);
    void SetScoreMultiplier(int multiplier);
    int GetScoreMultiplied(int score);

    std::string AppIdentifier() const;
    // Empty: back to the package name.
    void SetAppIdentifier(const std::string& value);

    float _cooldown = 10;  // game seconds between cooldown reports
    bool _isIgnoreOnCooldown = false;

protected:
    void OnInitialization() override {}
    bool CheckConditions() override;
    void SendEvent(const std::string& name, const std::string& address) override;

private:
    void CheckMultiplierDuration();
    void _SubmitEvent(const std::string& parameters);
    std::string _StatsStringBase(ServerType server) const;
    void _Send(const std::string& address);
    engine::Task SendRequests();
    engine::Task SendRequest(std::string address);

    int _scoreMultiplier = 1;
    engine::DateTime _multiplierStartsTime;
    int _multiplierDuration = 0;
    bool _isMultiplierSet = false;
    ServerType _server = ServerType::newServer;
    bool _isCustomIdentifier = false;
    std::string _identifierCustom;
    double _timeLastSend = 0;  // game seconds
    int _scoreDelayed = 0;
    // Requests go one after the other, so the server sees reports in their order.
    std::deque<std::string> _requests;
    bool _isSending = false;
    int _droppedReports = 0;  // this session's, for the log
};

}  // namespace analytics
