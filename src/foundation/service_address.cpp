/*
 * Vets server base addresses by plain string tests, applies the shared request settings, and
 * shortens a received body for logging.
 */
#include "foundation/service_address.h"

#include "engine/web/web_request.h"

namespace foundation {

bool IsAllowedServerBase(std::string_view base) {
    // The scheme alone is 8 characters, so a base with nothing after it is refused.
    if (base.starts_with("https://"))
        return base.size() > 8;
    constexpr std::string_view kLocal = "http://127.0.0.1";
    if (!base.starts_with(kLocal))
        return false;
    const std::string_view rest = base.substr(kLocal.size());
    return rest.empty() || rest.front() == ':' || rest.front() == '/';
}

void SecureServerRequest(engine::WebRequest& request, const std::string& trustedCaFile) {
    request.SetHttpsRedirectsOnly();
    if (!trustedCaFile.empty())
        request.SetTrustedCaFile(trustedCaFile);
}

std::string BodyForLog(std::string_view body) {
    if (body.size() <= kLoggedBodyLimit)
        return std::string(body);
    // A 1200-byte body gives its first 1000 bytes and then "... (1200 bytes)".
    return std::string(body.substr(0, kLoggedBodyLimit)) + "... (" + std::to_string(body.size()) +
           " bytes)";
}

}  // namespace foundation
