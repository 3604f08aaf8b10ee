// Pieces of a stats request address: a query parameter with its name and value
// percent-encoded, and the masked form of an address for the log.
#pragma once

#include <string>
#include <string_view>

namespace analytics {

// "&" + name + "=" + value, both percent-encoded (RFC 3986 unreserved characters kept).
std::string QueryParameter(std::string_view name, std::string_view value);

// `address` with the value of the query parameter `name` replaced by "***".
std::string MaskQueryValue(std::string_view address, std::string_view name);

}  // namespace analytics
