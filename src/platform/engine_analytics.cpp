#include "platform/engine_analytics.h"

#include "engine/core/log.h"

namespace platform {
namespace {

const char* OnOff(bool value) {
    return value ? "on" : "off";
}

}  // namespace

std::unique_ptr<IEngineAnalytics> IEngineAnalytics::CreateLocal() {
    return std::make_unique<LocalEngineAnalytics>();
}

void LocalEngineAnalytics::SetEnabled(bool enabled) {
    enabled_ = enabled;
    engine::Log::Info(std::string("Engine analytics: ") + OnOff(enabled));
}

void LocalEngineAnalytics::SetDeviceStatsEnabled(bool enabled) {
    deviceStats_ = enabled;
    engine::Log::Info(std::string("Engine analytics device statistics: ") + OnOff(enabled));
}

}  // namespace platform
