// The number readings of remote values, shared by the remote reader (which takes a refused
// text as 0) and the ad rules (which take it as their local default).
#pragma once

#include <optional>
#include <string_view>

namespace analytics {

// Optional white space, an optional sign and decimal digits within the 32-bit range.
std::optional<int> ParseInt32(std::string_view text);
// Every "," read as "."; optional white space, sign, decimal point and exponent; finite.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace analytics
