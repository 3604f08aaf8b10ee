/*
 * Resolves a redirect target through curl's URL parser and judges the resulting scheme and host,
 * so a relative location is checked as the absolute address it leads to. The worker's header
 * callback asks RedirectRefusal on each redirect it guards and ends the transfer when the returned
 * text is non-empty.
 */
#include "engine/web/detail/redirect_rule.h"

#include <curl/curl.h>

#include <memory>

namespace engine::detail {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Url = std::unique_ptr<CURLU, UrlDeleter>;

// `address` set over what `url` holds, so a relative one resolves against it.
bool Set(const Url& url, std::string_view address) {
    return url &&
           curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) == CURLUE_OK;
}

std::string Part(const Url& url, CURLUPart part) {
    char* text = nullptr;
    // An absent part, such as a port the address does not spell out, reads as an empty string.
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK)
        return {};
    std::string value(text);
    curl_free(text);
    return value;
}

bool IsLoopbackHttp(const Url& url) {
    const std::string host = Part(url, CURLUPART_HOST);
    return Part(url, CURLUPART_SCHEME) == "http" &&
           (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
}

}  // namespace

std::string RedirectRefusal(std::string_view from, std::string_view location) {
    const Url origin(curl_url()), target(curl_url());
    // Setting `from` first gives `location` its base: path /a/b with location "c" becomes /a/c.
    if (!Set(origin, from) || !Set(target, from) || !Set(target, location))
        return "refused a redirect to an unreadable address";
    const std::string scheme = Part(target, CURLUPART_SCHEME);
    if (scheme == "https" || (IsLoopbackHttp(origin) && IsLoopbackHttp(target)))
        return {};
    const std::string port = Part(target, CURLUPART_PORT);
    return "refused a redirect that leaves https: " + scheme + "://" +
           Part(target, CURLUPART_HOST) + (port.empty() ? "" : ":" + port);
}

}  // namespace engine::detail
