/*
 * Builds a store link by appending the percent-encoded package name to a fixed host and path, so
 * no character of the name can end the query value.
 */
#include "foundation/store_link.h"

#include "spindrop/build_settings.h"

namespace foundation {

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Without the unsigned cast a byte above 0x7F could be negative, and the shift would index
        // outside kHex; 0xC3 gives %C3.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string StoreAppLink(std::string_view packageName) {
    return std::string(spindrop::build::kStoreHost) +
           "/store/apps/details?id=" + PercentEncode(packageName);
}

}  // namespace foundation
