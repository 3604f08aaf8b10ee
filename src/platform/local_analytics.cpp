/*
 * Turns each analytics event into a line of JSON appended to a file, and stands in for crash
 * reporting with a flag. LogEvent builds the whole object and logs the event's name before it
 * looks for the folder, so an event that can't be written still shows in the log.
 */
#include "platform/local_analytics.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"

namespace platform {

std::unique_ptr<IAnalytics> IAnalytics::CreateLocal() {
    return std::make_unique<LocalAnalytics>();
}

std::unique_ptr<ICrashlytics> ICrashlytics::CreateLocal() {
    return std::make_unique<LocalCrashlytics>();
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    line["time"] = engine::DateTime::UtcNow().ToIsoString();
    // This reference points into line, whose ordered form keeps its keys in a vector, so adding
    // another key to line while list is in use could leave it dangling.
    auto& list = line["parameters"] = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = parameter.name;
        std::visit([&](const auto& value) { entry["value"] = value; }, parameter.value);
        list.push_back(std::move(entry));
    }
    engine::Log::Info("Firebase Analytics: event " + name);
    const std::string folder = engine::Application::persistentDataPath();
    if (folder.empty())
        return;
    // Held through the write so that events from several threads don't mix within a line.
    std::lock_guard lock(mutex_);
    std::ofstream file(std::filesystem::path(folder) / kAnalyticsFileName, std::ios::app);
    if (!file) {
        engine::Log::Warning("Firebase Analytics: cannot write to " + folder);
        return;
    }
    file << line.dump() << '\n';
}

void LocalCrashlytics::Initialize() {
    if (collecting_)
        return;
    collecting_ = true;
    engine::Log::Info("Crashlytics: crash reporting active");
}

}  // namespace platform
