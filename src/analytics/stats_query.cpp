/*
 * Builds encoded query pieces and masks one value for logging by walking the fields after "?" and
 * cutting at the first match.
 */
#include "analytics/stats_query.h"

#include <algorithm>

#include "foundation/store_link.h"

namespace analytics {

std::string QueryParameter(std::string_view name, std::string_view value) {
    return "&" + foundation::PercentEncode(name) + "=" + foundation::PercentEncode(value);
}

std::string MaskQueryValue(std::string_view address, std::string_view name) {
    const size_t query = address.find('?');
    if (query == std::string_view::npos)
        return std::string(address);
    size_t start = query + 1;
    while (start < address.size()) {
        // The last field has no "&" after it; min turns npos into the address's end.
        const size_t end = std::min(address.find('&', start), address.size());
        const std::string_view field = address.substr(start, end - start);
        // Names must match in full, and an empty value is left alone: "?a=1&gaid=xy&b=2" becomes
        // "?a=1&gaid=***&b=2".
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
