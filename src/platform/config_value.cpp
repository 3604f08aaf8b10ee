#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/number_text.h"
#include "platform/firebase.h"

namespace platform {
namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

template <class T>
T ParseWhole(const std::string& text, const char* type) {
    std::string trimmed(engine::Trimmed(text));
    // A leading "+" is part of the invariant number format; from_chars does not take it.
    if (!trimmed.empty() && trimmed[0] == '+')
        trimmed.erase(0, 1);
    T value{};
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || ec != std::errc() || ptr != end) {
        throw ConfigFormatError("ConfigValue '" + text + "' is not a " + type + " value");
    }
    return value;
}

}  // namespace

int64_t ConfigValue::LongValue() const {
    return ParseWhole<int64_t>(text_, "long");
}

double ConfigValue::DoubleValue() const {
    return ParseWhole<double>(text_, "double");
}

bool ConfigValue::BooleanValue() const {
    // Spaces are not trimmed here as they are for numbers, so " true" throws, while "TRUE" is true
    // and an empty text is false.
    const std::string lower = Lower(text_);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (lower == yes)
            return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
        if (lower == no)
            return false;
    }
    throw ConfigFormatError("ConfigValue '" + text_ + "' is not a boolean value");
}

}  // namespace platform
