// Exceptions that escape a hook, a task step or an event handler. One fault repeating
// every frame must not flood the log: the first exception of a kind is logged in full,
// the same one again from the same place only as a count, at most once per 10 s.
#pragma once

#include <string>
#include <string_view>

namespace engine::detail {

// `source` and `hook` say where it escaped (a component and its hook name, an event);
// `line` is the full log line, `what` the exception's text.
void LogEscapedException(const void* source, std::string_view hook, std::string_view what,
                         const std::string& line);

// Forgets every exception seen (a reset world).
void ResetEscapedExceptions();

}  // namespace engine::detail
