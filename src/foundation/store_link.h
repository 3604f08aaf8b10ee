// Links to an app's page in the store (host from the build setting kStoreHost).
#pragma once

#include <string>
#include <string_view>

namespace foundation {

// RFC 3986 percent-encoding: every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

// The store's details page of the package: host + "/store/apps/details?id=" + the
// percent-encoded package name.
std::string StoreAppLink(std::string_view packageName);

}  // namespace foundation
