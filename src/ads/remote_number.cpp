#include "ads/remote_number.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "analytics/firebase_remote_config_controller.h"
#include "foundation/debug.h"

namespace ads {
namespace {

std::string Trimmed(const std::string& text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

// Whether the whole text is a finite number (integral when asked); "," reads as ".".
bool IsNumber(std::string text, bool integral) {
    text = Trimmed(text);
    if (text.empty())
        return false;
    std::replace(text.begin(), text.end(), ',', '.');
    char* end = nullptr;
    errno = 0;
    if (integral) {
        const long value = std::strtol(text.c_str(), &end, 10);
        return errno == 0 && *end == '\0' && value >= INT32_MIN && value <= INT32_MAX;
    }
    const double value = std::strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(value);
}

// The remote text of `key`; false (with a log line) when it is there and no number.
bool RemoteTextUsable(analytics::FirebaseRemoteConfigController& remote, const std::string& key,
                      bool integral, const std::string& defText) {
    const std::string text = remote.GetValue<std::string>(key, std::string());
    if (text.empty() || IsNumber(text, integral))
        return true;
    foundation::Debug::Log("Ads: remote \"" + key + "\" is not a number (\"" + text +
                           "\"), using the local " + defText);
    return false;
}

}  // namespace

float RemoteFloat(const std::string& key, float defValue) {
    auto* remote = analytics::FirebaseRemoteConfigController::instance();
    if (!remote || !RemoteTextUsable(*remote, key, false, NumberText(defValue)))
        return defValue;
    return remote->GetValue<float>(key, defValue);
}

std::string NumberText(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

int RemoteInt(const std::string& key, int defValue) {
    auto* remote = analytics::FirebaseRemoteConfigController::instance();
    if (!remote || !RemoteTextUsable(*remote, key, true, std::to_string(defValue)))
        return defValue;
    return remote->GetValue<int>(key, defValue);
}

}  // namespace ads
