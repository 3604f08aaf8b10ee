/*
 * Strict number parsing: the text is trimmed and freed of a leading plus, then must be consumed
 * whole, so "12abc" gives nullopt rather than 12.
 */
#include "analytics/remote_value_parsing.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/number_text.h"

namespace analytics {
namespace {

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<int> ParseInt32(std::string_view text) {
    int value = 0;
    if (!ParseWhole(engine::WithoutPlus(engine::Trimmed(text)), value))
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
    // "1,5" reads as 1.5, but "1,234.5" becomes "1.234.5" and is refused. from_chars also accepts
    // "inf" and "nan", hence the finite check.
    if (!ParseWhole(engine::WithoutPlus(engine::Trimmed(pointed)), value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace analytics
