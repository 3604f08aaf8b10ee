/*
 * Plays out SDK start-up and logins with timers instead of a network. Each request waits
 * `facebook.delay` seconds; the timer's callback then sets the state, logs the outcome and calls
 * the caller's function if there is one. Login and app activation both depend on the flag that a
 * finished Init sets, so Init has to come first.
 */
#include "platform/local_facebook_sdk.h"

#include <array>

#include "engine/core/log.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::array kSettings = {
    SettingEntry{"facebook.delay", SettingKind::Seconds, "0.3",
                 "seconds initialisation and login take"},
    SettingEntry{"facebook.login", SettingKind::Choice, "success", "how a login ends",
                 "success|cancel|error"},
};

void Log(const std::string& text) {
    engine::Log::Info("Facebook SDK: " + text);
}

}  // namespace

std::span<const SettingEntry> FacebookSettings() {
    return kSettings;
}

std::unique_ptr<IFacebookSdk> IFacebookSdk::CreateLocal() {
    return std::make_unique<LocalFacebookSdk>();
}

void LocalFacebookSdk::Init(std::function<void()> onInitComplete) {
    timers_.After(Settings::Number("facebook.delay"), [this, done = std::move(onInitComplete)] {
        initialized_ = true;
        Log("initialised");
        if (done)
            done();
    });
}

void LocalFacebookSdk::ActivateApp() {
    // Calling Init is not enough: until its timer has fired, activations are logged but not
    // counted.
    if (!initialized_) {
        Log("app activation before initialisation ignored");
        return;
    }
    ++activations_;
    Log("app activated");
}

void LocalFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void(const LoginResult&)> onResult) {
    timers_.After(Settings::Number("facebook.delay"),
                  [this, permissions, done = std::move(onResult)] {
                      LoginResult result;
                      const std::string outcome = Settings::Text("facebook.login");
                      // Tested when the timer fires, not at the call, so a login requested while
                      // Init is pending can still succeed. It comes before `facebook.login`, so
                      // that setting cannot make an uninitialised login succeed.
                      if (!initialized_) {
                          result.error = "The SDK is not initialised";
                      } else if (outcome == "cancel") {
                          result.cancelled = true;
                      } else if (outcome == "error") {
                          result.error = "Login failed";
                      } else {
                          // Only successes take a number: after a cancelled first try, the second
                          // login still gets "local-token-1". The token carries every permission
                          // that was asked for.
                          ++logins_;
                          result.accessToken = AccessToken{"local-token-" + std::to_string(logins_),
                                                           "local-user", permissions};
                      }
                      Log(result.accessToken ? "login succeeded"
                          : result.cancelled ? "login cancelled"
                                             : "login failed: " + result.error);
                      if (done)
                          done(result);
                  });
}

}  // namespace platform
