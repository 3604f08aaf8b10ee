// The Facebook login button of a menu: shown while remote configuration enables it and
// the player never logged in on this device; a successful login is counted and reported
// to the stats server. Also keeps the SDK's app activation current.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "platform/facebook_sdk.h"

namespace analytics {

class OrlFacebookLoginButton : public engine::Component {
public:
    static constexpr const char* KEY_REMOTE_STATE = "facebook_login_button_enable";
    static constexpr const char* kLoginsCountKey = "facebook_logins_count";

    bool remoteStateDefault = false;  // used while the remote key is absent
    bool isStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    // Bound to the button.
    void Login();
    void Show() { SetState(true); }
    void Hide() { SetState(false); }
    bool State();
    void SetState(bool state);
    void SubmitLogin();
    void CheckEnable();

    static int successfullLoginsCount();

private:
    static void _ActivateApp();
    engine::Button* Bt();

    engine::Ref<engine::Button> _bt;
};

}  // namespace analytics
