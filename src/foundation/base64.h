// Standard Base64 (alphabet with "+" and "/", "=" padding).
#pragma once

#include <string>
#include <string_view>

namespace foundation {

std::string Base64Encode(std::string_view bytes);
// Spaces, tabs and line breaks are skipped. Throws FormatException for any other
// character outside the alphabet, a length that is not a multiple of 4 or misplaced "=".
std::string Base64Decode(std::string_view text);

}  // namespace foundation
