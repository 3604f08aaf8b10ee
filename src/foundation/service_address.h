// Helpers of the service layer's server exchanges: which base addresses may be used, what
// every request to them shares, and what of a server's body goes into the log.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace foundation {

// Whether a server base may be used: https, or plain http to 127.0.0.1 (local tests).
bool IsAllowedServerBase(std::string_view base);

// Before Send: redirects may not leave https (or, from the loopback, the loopback), and a
// non-empty `trustedCaFile` (a test authority) is trusted instead of the system's.
void SecureServerRequest(engine::WebRequest& request, const std::string& trustedCaFile);

// A body as the log shows it: whole up to kLoggedBodyLimit characters, else cut there with
// the full byte count after it.
inline constexpr size_t kLoggedBodyLimit = 1000;
std::string BodyForLog(std::string_view body);

}  // namespace foundation
