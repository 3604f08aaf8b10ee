#include "ads/remote_number.h"

#include <optional>

#include "analytics/firebase_remote_config_controller.h"
#include "analytics/remote_value_parsing.h"
#include "foundation/debug.h"

namespace ads {
namespace {

std::string LocalText(int value) {
    return std::to_string(value);
}

std::string LocalText(float value) {
    return NumberText(value);
}

// The remote number of `key` by the remote reader's own grammar; an absent key, or (with a
// log line) a text that grammar refuses, gives `defValue`.
template <class T, class Reading>
T RemoteNumber(const std::string& key, T defValue, Reading reading) {
    auto* remote = analytics::FirebaseRemoteConfigController::instance();
    if (!remote)
        return defValue;
    const std::optional<std::string> text = remote->GetValue(key);
    if (!text)
        return defValue;
    if (const std::optional<T> value = reading(*text))
        return *value;
    foundation::Debug::Log("Ads: remote \"" + key + "\" is not a number (\"" + *text +
                           "\"), using the local " + LocalText(defValue));
    return defValue;
}

}  // namespace

float RemoteFloat(const std::string& key, float defValue) {
    return RemoteNumber(key, defValue, analytics::ParseFloat);
}

int RemoteInt(const std::string& key, int defValue) {
    return RemoteNumber(key, defValue, analytics::ParseInt32);
}

std::string NumberText(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace ads
