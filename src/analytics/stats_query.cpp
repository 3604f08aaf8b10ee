#include "analytics/stats_query.h"

#include <algorithm>

namespace analytics {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string QueryParameter(std::string_view name, std::string_view value) {
    return "&" + PercentEncode(name) + "=" + PercentEncode(value);
}

std::string MaskQueryValue(std::string_view address, std::string_view name) {
    const size_t query = address.find('?');
    if (query == std::string_view::npos)
        return std::string(address);
    size_t start = query + 1;
    while (start < address.size()) {
        const size_t end = std::min(address.find('&', start), address.size());
        const std::string_view field = address.substr(start, end - start);
        if (field.size() > name.size() + 1 && field.substr(0, name.size()) == name &&
            field[name.size()] == '=') {
            const size_t valueStart = start + name.size() + 1;
            return std::string(address.substr(0, valueStart)) + "***" +
                   std::string(address.substr(end));
        }
        start = end + 1;
    }
    return std::string(address);
}

}  // namespace analytics
