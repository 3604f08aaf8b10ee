// Analytics and crash reporting on this machine: events go to "analytics.jsonl" in the
// application's data folder, one JSON object per line, parameters in their order. A
// record is written whole or not at all; a failing file is logged once until it works.
#pragma once

#include <mutex>
#include <string>

#include "platform/firebase.h"

namespace platform {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

class LocalAnalytics final : public IAnalytics {
public:
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

private:
    // "" once `record` is at the file's end, else why it is not (nothing of it is left).
    static std::string AppendWhole(const std::string& path, const std::string& record);

    std::mutex mutex_;
    bool failing_ = false;  // the last record was refused; logged once per run of refusals
};

class LocalCrashlytics final : public ICrashlytics {
public:
    void Initialize() override;
    bool isCollecting() const override { return collecting_; }

private:
    bool collecting_ = false;
};

}  // namespace platform
