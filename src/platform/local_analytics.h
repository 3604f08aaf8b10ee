// Analytics and crash reporting on this machine: events go to "analytics.jsonl" in the
// application's data folder, one JSON object per line, parameters in their order.
#pragma once

#include <mutex>

#include "platform/firebase.h"

namespace platform {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

class LocalAnalytics final : public IAnalytics {
public:
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::mutex mutex_;
};

class LocalCrashlytics final : public ICrashlytics {
public:
    void Initialize() override;
    bool isCollecting() const override { return collecting_; }

private:
    bool collecting_ = false;
};

}  // namespace platform
