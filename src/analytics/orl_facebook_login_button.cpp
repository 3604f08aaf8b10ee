/*
 * Decides whether the login button shows and handles what a login changes. CheckEnable runs at
 * start and at each later enable; until remote configuration is updated it hides the button and
 * asks to be run again. Login stores its count in PlayerPrefs, which CheckEnable reads, so one
 * success keeps the button hidden on later visits. The SDK callbacks and the remote one can
 * outlive the menu, so those that need the button hold a Ref and test it first.
 */
#include "analytics/orl_facebook_login_button.h"

#include "analytics/firebase_remote_config_controller.h"
#include "analytics/network_stats_sender.h"
#include "engine/core/game_object.h"
#include "engine/core/player_prefs.h"
#include "foundation/debug.h"
#include "platform/service.h"

namespace analytics {
namespace {

platform::IFacebookSdk& Sdk() {
    return platform::Service<platform::IFacebookSdk>::Get();
}

void ReportLogin() {
    if (NetworkStatsSender* sender = NetworkStatsSender::instance())
        sender->SubmitCustomStats({{"type", "fb_login"}}, true);
}

}  // namespace

void OrlFacebookLoginButton::Awake() {
    _ActivateApp();
}

void OrlFacebookLoginButton::Start() {
    isStarted = true;
    CheckEnable();
}

void OrlFacebookLoginButton::OnEnable() {
    // An enable that comes before Start is skipped, since Start makes the first check itself.
    if (isStarted)
        CheckEnable();
}

void OrlFacebookLoginButton::OnApplicationPause(bool paused) {
    if (!paused)
        _ActivateApp();
}

void OrlFacebookLoginButton::_ActivateApp() {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        return;
    }
    Sdk().Init([] { Sdk().ActivateApp(); });
}

void OrlFacebookLoginButton::Login() {
    Sdk().LogInWithReadPermissions({}, [self = engine::Ref<OrlFacebookLoginButton>(this)](
                                           const platform::LoginResult& result) {
        // The login happened even if the menu went away meanwhile: it still counts.
        if (!result.accessToken)
            return;
        // Counted before the button is touched: the count goes from 0 to 1, and CheckEnable shows
        // the button only at 0.
        engine::PlayerPrefs::SetInt(kLoginsCountKey, successfullLoginsCount() + 1);
        ReportLogin();
        if (OrlFacebookLoginButton* button = self.get())
            button->Hide();
    });
}

bool OrlFacebookLoginButton::State() {
    engine::Button* button = Bt();
    return button && button->gameObject().activeInHierarchy();
}

void OrlFacebookLoginButton::SetState(bool state) {
    if (engine::Button* button = Bt())
        button->gameObject().SetActive(state);
}

// Sends the report alone; the stored login count stays as it is.
void OrlFacebookLoginButton::SubmitLogin() {
    ReportLogin();
}

void OrlFacebookLoginButton::CheckEnable() {
    FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::instance();
    if (!remote)
        return;
    if (remote->isUpdated()) {
        // After a login the count settles it, and the remote key is not read.
        SetState(successfullLoginsCount() == 0 &&
                 remote->GetValue<bool>(KEY_REMOTE_STATE, remoteStateDefault));
        return;
    }
    Hide();
    remote->ExecuteWhenInited([self = engine::Ref<OrlFacebookLoginButton>(this)] {
        if (!self) {
            foundation::Debug::Log("gameobject already destroyed - returning");
            return;
        }
        self->CheckEnable();
    });
}

int OrlFacebookLoginButton::successfullLoginsCount() {
    return engine::PlayerPrefs::GetInt(kLoginsCountKey, 0);
}

engine::Button* OrlFacebookLoginButton::Bt() {
    // A failed search is not remembered, so the next call looks again.
    if (!_bt)
        _bt = gameObject().GetComponentInChildren<engine::Button>(true);
    return _bt.get();
}

}  // namespace analytics
