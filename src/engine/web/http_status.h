// Names of HTTP status codes as the game's logs spell them ("NotFound").
#pragma once

#include <string>

namespace engine {

// The name of a known status code; the decimal code otherwise.
std::string HttpStatusName(long code);

}  // namespace engine
