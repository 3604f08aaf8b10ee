/*
 * Reads integers and floats from table cells without consulting the locale. Both parsers trim the
 * cell, then walk it with one shared index, copying the accepted characters into a plain string
 * that std::from_chars can convert. Input left over after that walk makes the cell invalid, so
 * "12px" yields nullopt instead of 12.
 */
#include "data/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace data {
namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

// Copies the digits at `text[i]` onward into `out`, skipping "," after the first digit
// when `groups` is set; returns how many digits were copied.
size_t TakeDigits(std::string_view text, size_t& i, std::string& out, bool groups) {
    size_t digits = 0;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            out += text[i];
            ++digits;
        } else if (!(groups && digits > 0 && text[i] == ',')) {
            break;
        }
        ++i;
    }
    return digits;
}

// A "+" is consumed but not copied, because std::from_chars accepts only a minus sign.
void TakeSign(std::string_view text, size_t& i, std::string& out) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            out += '-';
        ++i;
    }
}

}  // namespace

std::optional<int> ParseTableInt(std::string_view text) {
    text = TrimWhite(text);
    size_t i = 0;
    std::string number;
    TakeSign(text, i, number);
    // Groups are off here, so "1,000" stops at the comma and is refused. An empty cell fails on
    // the digit count.
    if (TakeDigits(text, i, number, false) == 0 || i != text.size())
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

std::optional<float> ParseTableFloat(std::string_view text) {
    text = TrimWhite(text);
    size_t i = 0;
    std::string number;
    TakeSign(text, i, number);
    // "1,234.5e3" is copied as "1234.5e3" and gives 1234500.
    size_t mantissaDigits = TakeDigits(text, i, number, true);
    if (i < text.size() && text[i] == '.') {
        number += '.';
        ++i;
        mantissaDigits += TakeDigits(text, i, number, false);
    }
    // Digits on either side of the point are enough: ".5" and "5." pass, "." does not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        TakeSign(text, i, number);
        if (TakeDigits(text, i, number, false) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    // Reading as double first lets an oversized value be caught before narrowing: "1e39" fits a
    // double but exceeds the float maximum of about 3.4e38.
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

}  // namespace data
