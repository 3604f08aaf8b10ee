// Upper case for the texts of the nine shipped languages.
#pragma once

#include <string>
#include <string_view>

namespace data {

// Maps Latin (ASCII, Latin-1, Latin Extended-A), Greek, Cyrillic and full-width Latin
// letters to upper case; everything else, including invalid bytes, stays. Rich-text colour
// tags ("<color=…>", "</color>") are kept as written.
std::string ToUpperText(std::string_view text);

}  // namespace data
