/*
 * Sends each message to both the engine log and the foundation debug log, at the same severity.
 */
#include "data/data_log.h"

#include "engine/core/log.h"
#include "foundation/debug.h"

namespace data {

void LogDataWarning(std::string_view text) {
    engine::Log::Warning(text);
    foundation::Debug::LogWarning(text);
}

void LogDataError(std::string_view text) {
    engine::Log::Error(text);
    foundation::Debug::LogError(text);
}

}  // namespace data
