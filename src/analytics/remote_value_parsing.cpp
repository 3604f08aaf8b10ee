#include "analytics/remote_value_parsing.h"

#include <charconv>
#include <cmath>
#include <string>

namespace analytics {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// from_chars takes a "-" but not a "+".
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<int> ParseInt32(std::string_view text) {
    int value = 0;
    if (!ParseWhole(WithoutPlus(Trimmed(text)), value))
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string pointed(text);
    for (char& c : pointed) {
        if (c == ',')
            c = '.';
    }
    float value = 0;
    if (!ParseWhole(WithoutPlus(Trimmed(pointed)), value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace analytics
