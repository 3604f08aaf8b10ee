#include "consent/service_address.h"

namespace consent {

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

bool IsAllowedServerBase(std::string_view base) {
    if (base.starts_with("https://"))
        return base.size() > 8;
    constexpr std::string_view kLocal = "http://127.0.0.1";
    if (!base.starts_with(kLocal))
        return false;
    const std::string_view rest = base.substr(kLocal.size());
    return rest.empty() || rest.front() == ':' || rest.front() == '/';
}

std::string BodyForLog(std::string_view body) {
    if (body.size() <= kLoggedBodyLimit)
        return std::string(body);
    return std::string(body.substr(0, kLoggedBodyLimit)) + "... (" + std::to_string(body.size()) +
           " bytes)";
}

}  // namespace consent
