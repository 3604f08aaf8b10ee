#include "platform/local_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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
    std::lock_guard lock(mutex_);
    const std::string path = (std::filesystem::path(folder) / kAnalyticsFileName).string();
    const std::string failure = AppendWhole(path, line.dump() + '\n');
    if (failure.empty()) {
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        engine::Log::Warning("Firebase Analytics: cannot write to " + path + " (" + failure +
                             "); events are dropped until it takes them again");
    }
}

// Appends `record` whole or not at all: a short write (a full disk) is cut off again, so no
// half line is left for the next record to be glued to.
std::string LocalAnalytics::AppendWhole(const std::string& path, const std::string& record) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::strerror(errno);
    const off_t start = ::lseek(fd, 0, SEEK_END);
    size_t written = 0;
    int error = 0;
    while (written < record.size()) {
        const ssize_t n = ::write(fd, record.data() + written, record.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        written += size_t(n);
    }
    if (error && written > 0 && start >= 0 && ::ftruncate(fd, start) != 0)
        error = errno;
    ::close(fd);
    return error ? std::strerror(error) : std::string();
}

void LocalCrashlytics::Initialize() {
    if (collecting_)
        return;
    collecting_ = true;
    engine::Log::Info("Crashlytics: crash reporting active");
}

}  // namespace platform
