// The login button: remote switch, the device's login count, the destroyed menu, login
// outcomes, and the token kept out of the log and the store.
#include <gtest/gtest.h>

#include "analytics/network_stats_sender.h"
#include "analytics/orl_facebook_login_button.h"
#include "analytics/service_fixture.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "foundation/debug.h"
#include "platform/local_facebook_sdk.h"
#include "platform/service.h"

namespace spindrop::test {
namespace {

using analytics::OrlFacebookLoginButton;

class LoginButtonTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Set("facebook.delay", "0");
        // With the id known from the start, a login report is made up at once instead of being
        // held, so LoginReports() can find it in the log.
        SubmitGaid("gaid-1");
        // Reports only go to the log here: the request itself is refused.
        analytics::NetworkStatsSender::instance()->_serverList[analytics::ServerType::newServer] =
            "http://stats.invalid/games/";
    }

    OrlFacebookLoginButton& MakeButton(bool remoteStateDefault) {
        engine::GameObject& menu = engine::GameObject::Create("MainMenu");
        // The component sits on the menu and the visible button is its child. Hiding the child
        // therefore leaves the component active and able to show it again later.
        engine::GameObject& child =
            engine::GameObject::Create("FacebookLoginButton", &menu.transform());
        child.AddComponent<engine::Button>();
        // The child starts hidden, so a State() of true can only come from the component's own
        // check.
        child.SetActive(false);
        auto& button = menu.AddComponent<OrlFacebookLoginButton>();
        // Set right after the component is added and before a frame or a fetch has run, so the
        // check that follows already sees it.
        button.remoteStateDefault = remoteStateDefault;
        return button;
    }
    // Reads the end of the logged query, so it counts reports made up for sending, not answers
    // received.
    int LoginReports() const { return log.Count("&type=fb_login&is_new_record=True"); }
};

struct VisibilityCase {
    const char* label;
    // Switch values arrive as strings. "true" and "false" override the default; a missing key or a
    // text such as "maybe" leaves remoteStateDefault in charge.
    nlohmann::json remote;
    bool remoteStateDefault;
    int earlierLogins;
    bool isShown;
};

TEST_F(LoginButtonTest, ShowsOnlyOnceUpdatedWhenEnabledAndNeverLoggedIn) {
    const std::vector<VisibilityCase> cases = {
        {"key absent, default on", nlohmann::json::object(), true, 0, true},
        {"key absent, default off", nlohmann::json::object(), false, 0, false},
        {"key on", {{"facebook_login_button_enable", "true"}}, false, 0, true},
        {"key off", {{"facebook_login_button_enable", "false"}}, true, 0, false},
        {"key garbled, default on", {{"facebook_login_button_enable", "maybe"}}, true, 0, true},
        {"logged in before", {{"facebook_login_button_enable", "true"}}, true, 1, false},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Stored before the button exists, since it stands for a login in an earlier session. A
        // single one hides the button even when the remote switch is on.
        engine::PlayerPrefs::SetInt("facebook_logins_count", c.earlierLogins);
        OrlFacebookLoginButton& button = MakeButton(c.remoteStateDefault);
        Frames(1);
        EXPECT_FALSE(button.State()) << "shown before remote configuration";
        FetchRemoteConfig(c.remote);
        Frames(1);
        EXPECT_EQ(button.State(), c.isShown);
        // Re-enabling checks again, with the same answer.
        button.gameObject().SetActive(false);
        // Enabling the menu again runs the check a second time; as the configuration has already
        // been fetched, the result is expected without another frame or fetch.
        button.gameObject().SetActive(true);
        EXPECT_EQ(button.State(), c.isShown);
        StartOver();
    }
}

TEST_F(LoginButtonTest, DestroyedBeforeTheFetchTheQueuedCheckDoesNothing) {
    OrlFacebookLoginButton& button = MakeButton(true);
    Frames(1);
    engine::Destroy(button.gameObject());
    // The destruction gets a frame to complete before the fetch, so the queued check runs after
    // its object is gone. It must notice that, log it and return without touching the button.
    Frames(1);
    FetchRemoteConfig(nlohmann::json::object());
    EXPECT_TRUE(log.Contains("gameobject already destroyed - returning"));
}

struct LoginCase {
    const char* outcome;
    int count;
    bool isShownAfter;
};

TEST_F(LoginButtonTest, OnlyASuccessfulLoginCountsReportsAndHides) {
    // Success stores a count of 1, sends one report and hides the button. Cancel and error leave
    // the count and the reports at 0 and the button visible, so the player can try again.
    for (const LoginCase& c : {LoginCase{"success", 1, false}, LoginCase{"cancel", 0, true},
                               LoginCase{"error", 0, true}}) {
        SCOPED_TRACE(c.outcome);
        Set("facebook.login", c.outcome);
        OrlFacebookLoginButton& button = MakeButton(true);
        FetchRemoteConfig(nlohmann::json::object());
        Frames(1);
        ASSERT_TRUE(button.State());
        button.Login();
        Frames(3);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("facebook_logins_count"), c.count);
        EXPECT_EQ(LoginReports(), c.count);
        EXPECT_EQ(button.State(), c.isShownAfter);
        // The cases after "success" expect counts of 0, so the stored login count and the logged
        // reports must both be cleared here.
        StartOver();
    }
}

TEST_F(LoginButtonTest, TheTokenIsNeverLoggedOrStored) {
    OrlFacebookLoginButton& button = MakeButton(true);
    FetchRemoteConfig(nlohmann::json::object());
    button.Login();
    Frames(3);
    // The login must have gone through first; otherwise the token would be absent for lack of a
    // login and the searches below would prove nothing.
    ASSERT_EQ(LoginReports(), 1);
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("local-token"), std::string::npos) << line;
    // This list is kept by the logger itself, apart from the lines captured by the fixture, so it
    // is searched as well.
    for (const std::string& line : foundation::Debug::logList())
        EXPECT_EQ(line.find("local-token"), std::string::npos) << line;
    // Stored values are turned into text first, so that entries of any type can be searched in the
    // same way.
    for (const auto& [key, value] : engine::PlayerPrefs::store().values())
        EXPECT_EQ(engine::PrefValueText(value).find("local-token"), std::string::npos) << key;
}

TEST_F(LoginButtonTest, ActivatesTheAppAtCreationAndOnEveryResume) {
    auto sdk = std::make_unique<platform::LocalFacebookSdk>();
    // The reference is taken before ownership moves to the service, and remains usable while that
    // SDK stays installed. Installing it ahead of MakeButton() lets the component start with this
    // instance.
    platform::LocalFacebookSdk& facebook = *sdk;
    platform::Service<platform::IFacebookSdk>::Install(std::move(sdk));
    MakeButton(true);
    Frames(2);
    EXPECT_TRUE(facebook.IsInitialized());
    EXPECT_EQ(facebook.activations(), 1);
    engine::World::Get().SendApplicationPause(true);
    engine::World::Get().SendApplicationPause(false);
    // Pausing and resuming together add one activation, from 1 to 2.
    EXPECT_EQ(facebook.activations(), 2);
}

}  // namespace
}  // namespace spindrop::test
