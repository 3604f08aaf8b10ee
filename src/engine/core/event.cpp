/*
 * Logs what Event::Invoke catches, keeping the log header out of the template.
 */
#include "engine/core/event.h"

#include "engine/core/log.h"

namespace engine::detail {

void LogEventHandlerException(const char* what) {
    Log::Error(std::string("Exception in event handler: ") + what);
}

}  // namespace engine::detail
