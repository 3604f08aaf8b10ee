/*
 * Turns scores, amounts and custom stats into request addresses and sends them one at a time. A
 * Submit call builds the query, _SubmitEvent puts the server, app id and advertising id in front
 * once that id is known, and the base class calls SendEvent when the channel may send. _Send then
 * queues the address in _requests, which the SendRequests coroutine empties. Scores pass through
 * the multiplier, and the cooldown calls add them up in _scoreDelayed until a report is due.
 */
#include "analytics/network_stats_sender.h"

#include "analytics/stats_query.h"
#include "consent/gaid_getter.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/web/web_request.h"
#include "foundation/bool_text.h"
#include "foundation/ff_logger_settings.h"
#include "foundation/service_address.h"
#include "foundation/store_link.h"
#include "spindrop/build_settings.h"

namespace analytics {
// Starting one cooldown in the past lets the first score out without a wait: at game time 0.5 the
// elapsed time is 10.5, above 10. _cooldown is declared before _timeLastSend, so it already has
// its value here.
NetworkStatsSender::NetworkStatsSender()
    : _serverList{{ServerType::newServer, std::string(spindrop::build::kStatsHost) + "/games/"}},
      _timeLastSend(-_cooldown) {
    _name = "appspot-stats-sender";
}

void NetworkStatsSender::SubmitScore(int score, bool isNewRecord) {
    _SubmitEvent(QueryParameter("score", std::to_string(GetScoreMultiplied(score))) +
                 QueryParameter("is_new_record", foundation::BoolText(isNewRecord)));
}

void NetworkStatsSender::SubmitAmount(int amount, bool isNewRecord) {
    _SubmitEvent(QueryParameter("amount", std::to_string(amount)) +
                 QueryParameter("is_new_record", foundation::BoolText(isNewRecord)));
}

void NetworkStatsSender::SubmitScoreAmount(int score, int amount, bool isNewRecord) {
    _SubmitEvent(QueryParameter("score", std::to_string(GetScoreMultiplied(score))) +
                 QueryParameter("amount", std::to_string(amount)) +
                 QueryParameter("is_new_record", foundation::BoolText(isNewRecord)));
}

void NetworkStatsSender::SubmitCustomStats(const CustomStats& stats, bool isNewRecord) {
    std::string parameters;
    for (const auto& [key, value] : stats)
        parameters += QueryParameter(key, value);
    _SubmitEvent(parameters + QueryParameter("is_new_record", foundation::BoolText(isNewRecord)));
}

// Held scores go out as one sum, with the isNewRecord of the call that sends. With a cooldown of
// 10 and the last send at 100, a score of 5 at 104 is held and 7 at 111 sends 12; with
// _isIgnoreOnCooldown the 5 is discarded and 7 is sent. No timer sends a held sum: it waits for a
// later call or a forced one.
void NetworkStatsSender::SubmitScoreCooldown(int score, bool isNewRecord) {
    _scoreDelayed += score;
    const double now = engine::Time::time();
    const double elapsed = now - _timeLastSend;
    if (elapsed > _cooldown) {
        Log("SubmitScoreCooldown " + std::to_string(_scoreDelayed));
        _timeLastSend = now;
        SubmitScore(_scoreDelayed, isNewRecord);
        _scoreDelayed = 0;
    } else if (_isIgnoreOnCooldown) {
        Log("Not submit - cooldown: " + std::to_string(elapsed));
        _scoreDelayed = 0;
    } else {
        Log("Not submit - cooldown: " + std::to_string(elapsed) +
            " delayed: " + std::to_string(_scoreDelayed));
    }
}

void NetworkStatsSender::SubmitScoreCooldownForced(bool isNewRecord) {
    Log("Force SubmitScoreCooldown " + std::to_string(_scoreDelayed));
    // The cooldown restarts even when no score is held.
    _timeLastSend = engine::Time::time();
    if (_scoreDelayed > 0) {
        SubmitScore(_scoreDelayed, isNewRecord);
        _scoreDelayed = 0;
    }
}

void NetworkStatsSender::SubmitScoreAmountCooldownForced(int amount, bool isNewRecord) {
    Log("Force SubmitScoreCooldown " + std::to_string(_scoreDelayed));
    _timeLastSend = engine::Time::time();
    if (_scoreDelayed > 0) {
        SubmitScoreAmount(_scoreDelayed, amount, isNewRecord);
        _scoreDelayed = 0;
    }
}

void NetworkStatsSender::SetScoreMultiplier(int multiplier, int seconds) {
    _scoreMultiplier = multiplier;
    _multiplierDuration = seconds;
    _multiplierStartsTime = engine::DateTime::UtcNow();
    _isMultiplierSet = true;
}

void NetworkStatsSender::SetScoreMultiplier(int multiplier) {
    _scoreMultiplier = multiplier;
    // Cancels the expiry of an earlier timed multiplier, which would otherwise set this one back
    // to 1.
    _isMultiplierSet = false;
}

int NetworkStatsSender::GetScoreMultiplied(int score) {
    Log("SCORE " + std::to_string(score) + " MULT " + std::to_string(_scoreMultiplier));
    CheckMultiplierDuration();
    return _scoreMultiplier * score;
}

// Expiry is checked when a score is multiplied, not by a timer. The comparison is strict: 60
// seconds set at 12:00:00 still count at 12:01:00 and lapse after it.
void NetworkStatsSender::CheckMultiplierDuration() {
    if (_isMultiplierSet &&
        engine::DateTime::UtcNow() > _multiplierStartsTime.AddSeconds(_multiplierDuration)) {
        _isMultiplierSet = false;
        _scoreMultiplier = 1;
    }
}

std::string NetworkStatsSender::AppIdentifier() const {
    return _isCustomIdentifier ? _identifierCustom : engine::Application::identifier();
}

// Affects addresses built from now on: reports already queued keep the old id, while those still
// waiting for the advertising id take the new one.
void NetworkStatsSender::SetAppIdentifier(const std::string& value) {
    _isCustomIdentifier = !value.empty();
    _identifierCustom = value;
    if (_isCustomIdentifier)
        Log("Set custom identifier: " + value);
    else
        Log("Set default identifier: " + engine::Application::identifier());
}

bool NetworkStatsSender::CheckConditions() {
    return consent::GAIDGetter::isGaidSet();
}

void NetworkStatsSender::_SubmitEvent(const std::string& parameters) {
    if (consent::GAIDGetter::isGaidSet()) {
        // Sent without an event name, so the base class's log lines show nothing of the address,
        // which holds the advertising id.
        LogEvent(_StatsStringBase(_server) + parameters);
        return;
    }
    // The address, the id included, is built when the advertising id arrives.
    consent::GAIDGetter::ExecuteOnGaid([self = engine::Ref<NetworkStatsSender>(this), parameters] {
        if (self)
            self->LogEvent(self->_StatsStringBase(self->_server) + parameters);
    });
}

std::string NetworkStatsSender::_StatsStringBase(ServerType server) const {
    const auto found = _serverList.find(server);
    const std::string base = found == _serverList.end() ? std::string() : found->second;
    // Each QueryParameter piece begins with "&", so the report's values can be appended directly,
    // as in "progress?game_id=a.b&gaid=x&score=20".
    return base + "progress?game_id=" + foundation::PercentEncode(AppIdentifier()) +
           "&gaid=" + foundation::PercentEncode(consent::GAIDGetter::gaid());
}

void NetworkStatsSender::SendEvent(const std::string&, const std::string& address) {
    _Send(address);
}

void NetworkStatsSender::_Send(const std::string& address) {
    const bool isSensitiveShown = foundation::FFLoggerSettings::IsLogSensitiveData();
    foundation::Debug::Log("RequestString = " +
                           (isSensitiveShown ? address : MaskQueryValue(address, "gaid")));
    // Reports go over verified TLS; plain HTTP only to this machine's loopback (tests).
    if (!foundation::IsAllowedServerBase(address)) {
        foundation::Debug::Log("= Request Error: not an https address");
        return;
    }
    // A hanging server holds each report up to its time-out; the oldest matter least.
    if (_requests.size() >= kMaxQueuedReports) {
        _requests.pop_front();
        ++_droppedReports;
        foundation::Debug::Log("= Request queue full, the oldest report dropped (" +
                               std::to_string(_droppedReports) + " dropped)");
    }
    _requests.push_back(address);
    // A running SendRequests picks the new address up in its loop; a second one would send in
    // parallel and lose the order.
    if (!_isSending)
        StartCoroutine(SendRequests());
}

engine::Task NetworkStatsSender::SendRequests() {
    _isSending = true;
    while (!_requests.empty()) {
        // Taken out of the queue before the wait, because _Send may add or drop entries while the
        // request is in flight.
        std::string address = std::move(_requests.front());
        _requests.pop_front();
        co_await SendRequest(std::move(address));
    }
    _isSending = false;
}

engine::Task NetworkStatsSender::SendRequest(std::string address) {
    Log("Send Request ");
    engine::WebRequest request(std::move(address));
    request.SetTimeout(requestTimeoutSeconds);
    foundation::SecureServerRequest(request, trustedCaFile);
    request.Send();
    Log("Send Request SENDED");
    while (!request.isDone())
        co_await engine::NextFrame{};
    // A failed report is logged and not retried; SendRequests goes on to the next.
    if (request.result() != engine::WebRequest::Result::Success) {
        foundation::Debug::Log("= Request Error: " + request.error());
        co_return;
    }
    Log("= Request responce: " + foundation::BodyForLog(request.text()));
}

}  // namespace analytics
