// Text helpers of the consent layer's own server exchanges: query values, base addresses
// and what of a server's body goes into the log.
#pragma once

#include <string>
#include <string_view>

namespace consent {

// RFC 3986 percent-encoding of a query value: letters, digits and "-._~" stay, every
// other byte becomes %XX (upper-case hex).
std::string PercentEncode(std::string_view value);

// Whether a server base may be used: https, or plain http to 127.0.0.1 (local tests).
bool IsAllowedServerBase(std::string_view base);

// A body as the log shows it: whole up to kLoggedBodyLimit characters, else cut there with
// the full byte count after it.
inline constexpr size_t kLoggedBodyLimit = 1000;
std::string BodyForLog(std::string_view body);

}  // namespace consent
