/*
 * Applies the two switches in turn; isForced overrides only the first, so a forced sensitive line
 * is still dropped while sensitive logging is off.
 */
#include "foundation/ff_logger.h"

#include "engine/core/log.h"
#include "foundation/ff_logger_settings.h"

namespace foundation {

void FFLogger::Log(const std::string& msg, bool isSensitiveData, bool isForced) {
    const bool wanted = FFLoggerSettings::IsLog() || isForced;
    if (!wanted)
        return;
    if (!FFLoggerSettings::IsLogSensitiveData() && isSensitiveData)
        return;
    engine::Log::Info("###" + std::string(isSensitiveData ? "[!]" : "") + msg);
}

}  // namespace foundation
