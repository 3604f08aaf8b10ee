// The lenient number readings of remote values: a text that is not a number reads 0.
#pragma once

#include <string_view>

namespace analytics {

// Optional white space, an optional sign and decimal digits within the 32-bit range.
int ParseInt32OrZero(std::string_view text);
// Every "," read as "."; optional white space, sign, decimal point and exponent; finite.
float ParseFloatOrZero(std::string_view text);

}  // namespace analytics
