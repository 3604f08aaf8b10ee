#include "platform/local_advertising_id_plugin.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::array kSettings = {
    SettingEntry{"adid.gaid", SettingKind::Text, "5f0c2a9e-7b41-4d1e-9a63-2c8e4b7d1f05",
                 "the advertising identifier the plugin reports"},
    SettingEntry{"adid.app_set_id", SettingKind::Text, "a81d3c4e-6f29-4b70-8e15-93d7c2b0e6a4",
                 "the app-set identifier the plugin reports"},
    SettingEntry{"adid.gaid_failures", SettingKind::Count, "0",
                 "how many identifier calls answer with an error first"},
    SettingEntry{"adid.app_set_id_failures", SettingKind::Count, "0",
                 "how many app-set identifier calls answer with an error first"},
    SettingEntry{"adid.delay", SettingKind::Seconds, "0.2", "seconds each answer takes"},
};

}  // namespace

std::span<const SettingEntry> AdvertisingIdSettings() {
    return kSettings;
}

std::unique_ptr<IAdvertisingIdPlugin> IAdvertisingIdPlugin::CreateLocal() {
    return std::make_unique<LocalAdvertisingIdPlugin>();
}

void LocalAdvertisingIdPlugin::GetGaid(const std::string& receiverObjectName) {
    // The count before this call is compared, so with a setting of 2 the calls counted 0 and 1
    // fail and the third gets the identifier.
    if (gaidCalls_++ < Settings::Int("adid.gaid_failures")) {
        Answer(receiverObjectName, "SubmitGaidError", "advertising id service unavailable");
    } else {
        Answer(receiverObjectName, "SubmitGaid", Settings::Text("adid.gaid"));
    }
}

void LocalAdvertisingIdPlugin::GetAppSetId(const std::string& receiverObjectName) {
    if (appSetIdCalls_++ < Settings::Int("adid.app_set_id_failures")) {
        Answer(receiverObjectName, "SubmitAppSetIdError", "app set id service unavailable");
    } else {
        Answer(receiverObjectName, "SubmitAppSetId", Settings::Text("adid.app_set_id"));
    }
}

void LocalAdvertisingIdPlugin::Answer(const std::string& receiver, std::string method,
                                      std::string argument) {
    // The strings are captured by value because the caller's may be gone when the timer fires.
    timers_.After(Settings::Number("adid.delay"), [receiver, method, argument] {
        // Looked up when the delay ends, not at the request, so a receiver that can't be found by
        // then costs only a warning.
        engine::GameObject* target = engine::GameObject::Find(receiver);
        if (!target) {
            engine::Log::Warning("Advertising id plugin: no object named '" + receiver + "'");
            return;
        }
        target->SendMessage(method, argument);
    });
}

}  // namespace platform
