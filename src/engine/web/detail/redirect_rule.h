// Which redirects a request that asked for https-only redirects may follow.
#pragma once

#include <string>
#include <string_view>

namespace engine::detail {

// Why following `location` (absolute or relative to `from`) is refused, or empty when it
// may be followed: https anywhere, plain http only from the loopback to the loopback. The
// reason names the target's scheme and host only, never its path or query.
std::string RedirectRefusal(std::string_view from, std::string_view location);

}  // namespace engine::detail
