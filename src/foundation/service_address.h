// Text helpers of the service layer's server exchanges: which base addresses may be used
// and what of a server's body goes into the log.
#pragma once

#include <string>
#include <string_view>

namespace foundation {

// Whether a server base may be used: https, or plain http to 127.0.0.1 (local tests).
bool IsAllowedServerBase(std::string_view base);

// A body as the log shows it: whole up to kLoggedBodyLimit characters, else cut there with
// the full byte count after it.
inline constexpr size_t kLoggedBodyLimit = 1000;
std::string BodyForLog(std::string_view body);

}  // namespace foundation
