// Pieces of a stats request address: percent-encoding of names and values, and the
// masked form of an address for the log.
#pragma once

#include <string>
#include <string_view>

namespace analytics {

// RFC 3986: unreserved characters (letters, digits, "-", ".", "_", "~") stay; every
// other byte becomes "%XX".
std::string PercentEncode(std::string_view text);

// "&" + name + "=" + value, both encoded.
std::string QueryParameter(std::string_view name, std::string_view value);

// `address` with the value of the query parameter `name` replaced by "***".
std::string MaskQueryValue(std::string_view address, std::string_view name);

}  // namespace analytics
