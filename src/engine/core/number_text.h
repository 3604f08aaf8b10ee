// Preparing a number text for std::from_chars: the white space around it and a leading
// "+" (which from_chars refuses) come off.
#pragma once

#include <string_view>

namespace engine {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// "+5" reads as "5"; "+-5" stays refused.
constexpr std::string_view WithoutPlus(std::string_view text) {
    return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

}  // namespace engine
