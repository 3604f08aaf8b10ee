/*
 * Turns game results into named text values and sends them as analytics events. The Submit methods
 * all pass through SubmitCustomStats, which adds the common parameters and gives the event to the
 * base class's LogEvent; SendEvent is the step that reaches the SDK. The readiness handler sets
 * the flag that CheckConditions reads.
 */
#include "analytics/firebase_logger.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <locale>

#include "engine/core/application.h"
#include "platform/service.h"

namespace analytics {
namespace {

constexpr const char* kLevelComplete = "level_complete";

// The general numeric format of the current culture (the global locale's decimal point,
// no grouping): the shortest text that reads back as the same value.
std::string GeneralNumber(float value) {
    // The shortest form of a float fits easily in 32 characters. With a decimal comma in the
    // global locale, 12.5 becomes "12,5".
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    const char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    std::replace(text.begin(), text.end(), '.', point);
    return text;
}

}  // namespace

FirebaseLogger::FirebaseLogger() {
    _name = "FirebaseLogger";
}

void FirebaseLogger::Start() {
    GdprDependAnalyticsService::Start();
    FirebaseInitializer* firebase = FirebaseInitializer::instance();
    if (!firebase)
        return;
    _firebase = firebase;
    // When readiness was already announced, the handler runs inside add and the token is 0, which
    // a later remove matches to nothing.
    _readyToken = firebase->onFirebaseInitialized().add([this] { _isFirebaseReady = true; });
    // Readiness is announced once; a logger that starts later reads the flag.
    if (firebase->isFirebaseInitialized())
        _isFirebaseReady = true;
}

void FirebaseLogger::OnDestroy() {
    // The queued handler captures this, so it is withdrawn before the logger goes away, except
    // while quitting.
    if (!isQuit && _firebase)
        _firebase->onFirebaseInitialized().remove(_readyToken);
    _readyToken = 0;
    GdprDependAnalyticsService::OnDestroy();
}

void FirebaseLogger::LogLevelComplete(int level, float time, const std::string& gamemode,
                                      const std::string& difficulty) {
    // Numbers are sent as text, so level 7 arrives as "7".
    SubmitCustomStats({{platform::kParameterItemName, kLevelComplete},
                       {"level", std::to_string(level)},
                       {"completition_time", GeneralNumber(time)},
                       {"game_mode", gamemode},
                       {"difficulty", difficulty}},
                      kLevelComplete);
}

// Shares the event name of a completed level; the parameters tell the two apart.
void FirebaseLogger::SubmitScore(int score, bool) {
    SubmitCustomStats({{"score", std::to_string(score)}}, kLevelComplete);
}

void FirebaseLogger::SubmitAmount(int amount, bool) {
    SubmitCustomStats({{"amount", std::to_string(amount)}}, kLevelComplete);
}

void FirebaseLogger::SubmitScoreAmount(int score, int amount, bool) {
    SubmitCustomStats({{"score", std::to_string(score)}, {"amount", std::to_string(amount)}},
                      kLevelComplete);
}

void FirebaseLogger::SubmitCustomStats(const CustomStats& stats,
                                       const std::string& _parameterName) {
    foundation::Debug::Log("FirebaseLogger: Submit firebase stats");
    std::vector<platform::AnalyticsParameter> parameters;
    // The two extra places are for the item id and game id, which come before the caller's values.
    // SubmitScoreAmount(120, 3) thus sends four parameters: item id 0, the game id, score "120"
    // and amount "3".
    parameters.reserve(stats.size() + 2);
    parameters.push_back({platform::kParameterItemId, int64_t{0}});
    parameters.push_back({"game_id", GameId()});
    for (const auto& [key, value] : stats)
        parameters.push_back({key, value});
    LogEvent(_parameterName, std::move(parameters));
}

std::string FirebaseLogger::GameId() const {
    return engine::Application::identifier();
}

void FirebaseLogger::SendEvent(const std::string& eventName,
                               const std::vector<platform::AnalyticsParameter>& parameters) {
    platform::Service<platform::IAnalytics>::Get().LogEvent(eventName, parameters);
}

}  // namespace analytics
