// Numbers written in table cells, read the same way on every device (invariant culture:
// "." is the decimal point, "," groups thousands). Pure, so it can be fuzzed on its own.
#pragma once

#include <optional>
#include <string_view>

namespace data {

// Optional white space around an optionally signed run of decimal digits; nullopt when
// the text is not such a number or does not fit an int.
std::optional<int> ParseTableInt(std::string_view text);

// As above, with thousands separators in the whole part, a decimal point and an
// exponent allowed; nullopt when the text is not a number or does not fit a float.
std::optional<float> ParseTableFloat(std::string_view text);

}  // namespace data
