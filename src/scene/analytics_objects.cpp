/*
 * Places the process-wide channels and the review prompt as root objects with their options, then
 * hangs a login button under the given menu. Options are written right after a component is added,
 * on an object that is already active. The login component sits on a holder and the visible button
 * is a child of it, so hiding the button leaves the component running.
 */
#include "scene/analytics_objects.h"

#include "analytics/firebase_crashlytics.h"
#include "analytics/firebase_logger.h"
#include "analytics/network_stats_sender.h"
#include "analytics/orl_facebook_login_button.h"
#include "analytics/umeng_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_placement.h"
#include "prompts/rate_us_popup_controller.h"
#include "scene/ui_kit.h"

namespace scene {
namespace {

template <class T>
T& Place(const char* name) {
    return engine::GameObject::Create(name).AddComponent<T>();
}

void BuildChannels() {
    auto& firebase = Place<analytics::FirebaseLogger>("FirebaseLogger");
    firebase.isIgnoreConsent = false;
    firebase.isDependencyResolve = true;
    auto& stats = Place<analytics::NetworkStatsSender>("NetworkStatsSender");
    stats.isIgnoreConsent = false;
    stats.requestTimeoutSeconds = 30;
    Place<analytics::FirebaseCrashlytics>("FirebaseCrashlytics");
    Place<analytics::UmengManager>("UmengManager");
}

void BuildRateUs() {
    auto& rateUs = Place<prompts::RateUsPopupController>("RateUsPopupController");
    // With debug off the prompt draws a roll-out number. The 0 events and 90 seconds become the
    // remote defaults when its Start runs, so they have to be set before that.
    rateUs._isDebug = false;
    rateUs._showAfterEventCounted = 0;
    rateUs._secondsToNextShowing = 90;
}

// A holder on the menu, between the tower and the row of menu buttons, with the button as
// its child, hidden until remote configuration says otherwise.
void BuildLoginButton(engine::Transform& mainMenu) {
    // Anchored to the menu's bottom centre: 144 high round a centre at 840, it covers heights 768
    // to 912.
    engine::RectTransform& holder = engine::CreateUiRect(
        "FacebookLogin", mainMenu, {{0.5f, 0}, {0.5f, 0}, {0, 840}, {600, 144}, {0.5f, 0.5f}});
    auto& login = holder.gameObject().AddComponent<analytics::OrlFacebookLoginButton>();
    login.remoteStateDefault = false;
    engine::RectTransform& rt =
        engine::CreateUiRect(kFacebookLoginButtonName, holder, engine::kUiFill);
    ui_kit::Rounded("Back", rt, engine::kUiFill, {0.23f, 0.35f, 0.6f, 1}, 2);
    auto& button = rt.gameObject().AddComponent<engine::Button>();
    auto& label = engine::CreateUiRect("Label", rt, engine::kUiFill)
                      .gameObject()
                      .AddComponent<engine::Text>();
    label.text = "Log in with Facebook";
    label.fontSize = 48;
    label.color = engine::Color::White();
    label.alignment = engine::TextAnchor::MiddleCenter;
    // The listener holds a Ref instead of the plain reference, so a tap after the component is
    // gone does nothing.
    engine::Ref<analytics::OrlFacebookLoginButton> target = &login;
    button.onClick.AddListener([target] {
        if (analytics::OrlFacebookLoginButton* component = target.get())
            component->Login();
    });
    rt.gameObject().SetActive(false);
}

}  // namespace

void BuildAnalyticsObjects(engine::Transform& mainMenu) {
    BuildChannels();
    BuildRateUs();
    BuildLoginButton(mainMenu);
}

}  // namespace scene
