/*
 * Hands a handler's exception to the shared exception log, with the event's address as its source.
 */
#include "engine/core/event.h"

#include "engine/core/detail/exception_log.h"

namespace engine::detail {

void LogEventHandlerException(const void* event, const char* what) {
    LogEscapedException(event, "event handler", what,
                        std::string("Exception in event handler: ") + what);
}

}  // namespace engine::detail
