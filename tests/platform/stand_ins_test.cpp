/*
 * Tests the local versions of the platform services: settings, login, store rating, native
 * dialogs, advertising id, the Android bridge, game services and the URL opener. Settings steer
 * the outcome, so a test sets one, makes a request, runs frames until the delayed answer is due,
 * then checks the callbacks, counters or log. Answers here arrive during frames on the main
 * thread, so plain vectors are enough to collect them. The URL opener and reachability provider
 * are process-wide hooks, and the tests that install them clear them before ending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "platform/local_advertising_id_plugin.h"
#include "platform/local_android_bridge.h"
#include "platform/local_facebook_sdk.h"
#include "platform/local_game_services.h"
#include "platform/local_native_dialogs.h"
#include "platform/local_review_service.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/umeng_agent.h"
#include "platform/url_opener.h"
#include "platform_fixture.h"

namespace {

using ::testing::ElementsAre;

using StandInTest = spindrop::test::PlatformTest;

// Set returns an error text for a refused value and nothing for an accepted one. The check depends
// on the kind of setting: number, choice, list and so on.
TEST_F(StandInTest, SettingsAreCheckedByKindAndReadBack) {
    using platform::Settings;
    EXPECT_EQ(Settings::Number("mediation.fill"), 1.0);
    EXPECT_EQ(Settings::Set("mediation.fill", "0.25"), "");
    EXPECT_EQ(Settings::Number("mediation.fill"), 0.25);
    // An assignment is split at the equals sign into name and value, and a list value is split at
    // its commas.
    EXPECT_EQ(Settings::SetAssignment("android.interfaces=lo,eth0,tun0"), "");
    EXPECT_THAT(Settings::List("android.interfaces"), ElementsAre("lo", "eth0", "tun0"));
    EXPECT_EQ(Settings::Set("mediation.consent", "applies"), "");

    EXPECT_NE(Settings::Set("mediation.fill", "most"), "");
    // The message for a bad choice names the allowed ones, so that someone typing settings by hand
    // can correct the entry.
    EXPECT_NE(Settings::Set("mediation.consent", "maybe").find("unknown|applies|does_not_apply"),
              std::string::npos);
    EXPECT_NE(Settings::Set("mediation.reward", "2"), "");
    EXPECT_NE(Settings::Set("nothing.here", "1").find("no stand-in setting"), std::string::npos);
    EXPECT_NE(Settings::SetAssignment("=1"), "");
    // The refused "most" must not disturb the stored number; the last accepted value, 0.25, still
    // stands.
    EXPECT_EQ(Settings::Number("mediation.fill"), 0.25);

    std::ostringstream help;
    Settings::PrintTable(help);
    for (const platform::SettingEntry& setting : Settings::Table()) {
        EXPECT_NE(help.str().find(std::string(setting.name) + "="), std::string::npos)
            << setting.name;
        // Each default has to pass its own check. A table entry added with a default that its kind
        // refuses fails here, under its name.
        EXPECT_EQ(Settings::Check(setting.name, setting.defaultValue), "") << setting.name;
    }
    Settings::ResetToDefaults();
    EXPECT_EQ(Settings::Text("mediation.consent"), "does_not_apply");
}

TEST_F(StandInTest, FacebookInitialisesAndLogsInAsTheSettingSays) {
    platform::LocalFacebookSdk facebook;
    facebook.ActivateApp();
    // An activation before Init has finished is dropped and not counted later: after the second
    // call the count is 1, not 2.
    EXPECT_EQ(facebook.activations(), 0);
    bool initialised = false;
    facebook.Init([&] { initialised = true; });
    Seconds(0.4);
    ASSERT_TRUE(initialised);
    facebook.ActivateApp();
    EXPECT_EQ(facebook.activations(), 1);

    for (const char* outcome : {"success", "cancel", "error"}) {
        SCOPED_TRACE(outcome);
        Set("facebook.login", outcome);
        // Declared inside the loop so that each outcome starts with no result. The check straight
        // after the call then shows that the callback does not run inside
        // LogInWithReadPermissions.
        std::optional<platform::LoginResult> result;
        facebook.LogInWithReadPermissions({}, [&](const platform::LoginResult& r) { result = r; });
        EXPECT_FALSE(result);
        Seconds(0.4);
        ASSERT_TRUE(result);
        // Each of these three lines singles out one outcome: a token only on success, the
        // cancelled flag only on cancel, an error text only on error.
        EXPECT_EQ(result->accessToken.has_value(), std::string(outcome) == "success");
        EXPECT_EQ(result->cancelled, std::string(outcome) == "cancel");
        EXPECT_EQ(result->error.empty(), std::string(outcome) != "error");
    }
    EXPECT_FALSE(log.Contains("local-token"));
}

TEST_F(StandInTest, ReviewFlowIsRequestedThenLaunchedWithErrorsBySetting) {
    platform::LocalReviewService review;
    auto request = review.RequestReviewFlow();
    EXPECT_FALSE(request->isDone());
    Seconds(0.4);
    ASSERT_TRUE(request->isSuccessful());
    // The launch takes the result of the finished request, so the request has to be done and
    // successful first.
    auto launch = review.LaunchReviewFlow(request->result());
    Seconds(0.4);
    EXPECT_TRUE(launch->isSuccessful());
    EXPECT_EQ(review.flowsShown(), 1);

    Set("review.request_error", "PlayStoreNotFound");
    auto failed = review.RequestReviewFlow();
    Seconds(0.4);
    // A failed request still counts as done. Callers have to look at isSuccessful as well, or they
    // would use a result that is not there.
    EXPECT_TRUE(failed->isDone());
    EXPECT_FALSE(failed->isSuccessful());
    EXPECT_STREQ(platform::ReviewErrorCodeName(failed->error()), "PlayStoreNotFound");

    Set("review.launch_error", "ErrorUnknown");
    auto failedLaunch = review.LaunchReviewFlow({});
    Seconds(0.4);
    EXPECT_EQ(failedLaunch->error(), platform::ReviewErrorCode::ErrorUnknown);
    // The launch that failed is not counted as shown, so the count remains 1 from the first flow.
    EXPECT_EQ(review.flowsShown(), 1);
}

TEST_F(StandInTest, DialogsShowOneAtATimeAndScriptedAnswersRunOneCallbackEach) {
    // The script holds one answer per dialog: "1" presses the button with index 1, and "dismiss"
    // closes the next dialog without a button.
    Set("dialogs.answers", "1,dismiss");
    Set("dialogs.answer_delay", "0.5");
    platform::LocalNativeDialogs dialogs;
    std::vector<std::string> calls;
    dialogs.ShowAlert({"Warning",
                       "VPN",
                       {{"Try Again", [&] { calls.push_back("try"); }},
                        {"Quit", [&] { calls.push_back("quit"); }}},
                       [&] { calls.push_back("dismiss 1"); }});
    dialogs.ShowAlert(
        {"", "Ads are not ready.", {{"Ok", nullptr}}, [&] { calls.push_back("dismiss 2"); }});
    ASSERT_TRUE(dialogs.pending());
    EXPECT_EQ(dialogs.pending()->title, "Warning");
    EXPECT_THAT(dialogs.pending()->buttons, ElementsAre("Try Again", "Quit"));
    Seconds(0.4);
    // At 0.4 s the delay of 0.5 s is not over; another 0.2 s passes it and "Quit", index 1, is
    // pressed.
    EXPECT_TRUE(calls.empty());
    Seconds(0.2);
    EXPECT_THAT(calls, ElementsAre("quit"));
    ASSERT_TRUE(dialogs.pending());
    EXPECT_EQ(dialogs.pending()->message, "Ads are not ready.");
    // The second dialog's delay starts when it comes up, at about 0.5 s, so its answer is due near
    // 1.0 s. This step brings the clock to 1.2 s.
    Seconds(0.6);
    EXPECT_THAT(calls, ElementsAre("quit", "dismiss 2"));
    EXPECT_FALSE(dialogs.pending());

    // The script is used up: the next dialog waits to be answered by hand.
    dialogs.ShowAlert({"t", "m", {{"Ok", [&] { calls.push_back("ok"); }}}, nullptr});
    Seconds(1);
    EXPECT_TRUE(dialogs.pending());
    // An index past the last button is refused and leaves the dialog open, so Press(0) can still
    // answer it. After that nothing is pending, and Dismiss returns false.
    EXPECT_FALSE(dialogs.Press(3));
    EXPECT_TRUE(dialogs.Press(0));
    EXPECT_FALSE(dialogs.Dismiss());
    EXPECT_THAT(calls, ElementsAre("quit", "dismiss 2", "ok"));
}

TEST_F(StandInTest, TheRateDialogOpensTheStoreWhenRated) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    platform::LocalNativeDialogs dialogs;
    std::vector<std::string> calls;
    // Builds a new dialog for each round, as ShowRate is given one each time. All rounds share the
    // calls list, so the order of answers can be checked at the end.
    auto rate = [&] {
        return platform::RateDialog{"Rate us",
                                    "Like it?",
                                    "Rate",
                                    "No",
                                    "Later",
                                    "https://play.google.com/store/apps/details?id=a.b",
                                    [&] { calls.push_back("rate"); },
                                    [&] { calls.push_back("no"); },
                                    [&] { calls.push_back("later"); },
                                    [&] { calls.push_back("dismissed"); }};
    };
    dialogs.ShowRate(rate());
    EXPECT_EQ(dialogs.pending()->kind, platform::PendingDialog::Kind::Rate);
    EXPECT_THAT(dialogs.pending()->buttons, ElementsAre("Rate", "No", "Later"));
    dialogs.Press(0);
    dialogs.ShowRate(rate());
    dialogs.Press(2);
    dialogs.ShowRate(rate());
    dialogs.Dismiss();
    // The opener is process-wide and holds a reference to the local vector, so it has to be
    // removed before this function returns.
    engine::Application::SetUrlOpener(nullptr);
    EXPECT_THAT(calls, ElementsAre("rate", "later", "dismissed"));
    // Three dialogs carried the address but only the one that was rated opened it.
    EXPECT_THAT(opened, ElementsAre("https://play.google.com/store/apps/details?id=a.b"));
}

// Receives the plugin's answers as the identifier getter does.
class IdReceiver : public engine::Component {
public:
    std::vector<std::string> messages;
    // Keeps the method name and its argument as one entry, so a single list shows both what was
    // called and in which order.
    bool OnMessage(std::string_view method, std::string_view argument) override {
        messages.push_back(std::string(method) + " " + std::string(argument));
        return true;
    }
};

TEST_F(StandInTest, AdvertisingIdPluginAnswersByMessageToTheNamedObject) {
    // One failure is set, so the first GetGaid reports an error and the next one returns the id.
    Set("adid.gaid_failures", "1");
    Set("adid.gaid", "gaid-1");
    Set("adid.app_set_id", "set-1");
    auto& receiver = engine::GameObject::Create("GAIDGetter_42").AddComponent<IdReceiver>();
    platform::LocalAdvertisingIdPlugin plugin;
    plugin.GetGaid("GAIDGetter_42");
    plugin.GetAppSetId("GAIDGetter_42");
    // Two frames are too few for an answer. The calls return at once, and the object is found by
    // name when the message is delivered.
    Frames(2);
    EXPECT_TRUE(receiver.messages.empty());
    Seconds(0.2);
    EXPECT_THAT(receiver.messages, ElementsAre("SubmitGaidError advertising id service unavailable",
                                               "SubmitAppSetId set-1"));
    plugin.GetGaid("GAIDGetter_42");
    // Asking on behalf of an object that does not exist is logged and does not upset the answer to
    // the request before it.
    plugin.GetGaid("Nobody");
    Seconds(0.3);
    EXPECT_EQ(receiver.messages.back(), "SubmitGaid gaid-1");
    EXPECT_TRUE(log.Contains("no object named 'Nobody'"));
}

TEST_F(StandInTest, AndroidBridgeAnswersFromItsSettings) {
    Set("android.packages", "com.palomino.app");
    Set("android.interfaces", "lo,eth0,tun0");
    Set("android.api_level", "25");
    platform::LocalAndroidBridge bridge;
    EXPECT_TRUE(bridge.HasLaunchIntent("com.palomino.app"));
    EXPECT_FALSE(bridge.HasLaunchIntent("com.brackwater.coinfield"));
    EXPECT_TRUE(bridge.StartLaunchIntent("com.palomino.app"));
    EXPECT_FALSE(bridge.StartLaunchIntent("com.brackwater.coinfield"));
    // With this setting even a listed package fails to start. The list of launches holds only
    // starts that worked, so it still has one entry.
    Set("android.launch_fails", "true");
    EXPECT_FALSE(bridge.StartLaunchIntent("com.palomino.app"));
    EXPECT_THAT(bridge.launched(), ElementsAre("com.palomino.app"));

    const auto interfaces = bridge.NetworkInterfaces();
    ASSERT_EQ(interfaces.size(), 3u);
    EXPECT_TRUE(interfaces[0].loopback);
    EXPECT_EQ(interfaces[2].name, "tun0");
    // eth0 makes the device reachable over the local area. The loopback interface does not count,
    // so "lo" alone means not reachable.
    EXPECT_EQ(engine::ReachabilityOf(interfaces),
              engine::NetworkReachability::ReachableViaLocalArea);
    Set("android.interfaces", "lo");
    EXPECT_EQ(engine::ReachabilityOf(bridge.NetworkInterfaces()),
              engine::NetworkReachability::NotReachable);

    EXPECT_EQ(bridge.ApiLevel(), 25);
    EXPECT_NE(bridge.OperatingSystem().find("API-25"), std::string::npos);
    // The system text is built from the API level, here 25, until a text is given; the given text
    // is then returned as it stands.
    Set("android.os", "Android OS 11 / API-30 (RP1A)");
    EXPECT_EQ(bridge.OperatingSystem(), "Android OS 11 / API-30 (RP1A)");

    bridge.VibrateEffect(platform::VibrationEffect::OneShot(20, 40));
    bridge.CancelVibration();
    // A cancellation is recorded like a vibration, so the two calls leave two entries with the
    // effect first. The one-shot of 20 ms at amplitude 40 logs a repeat of -1.
    ASSERT_EQ(bridge.vibrations().size(), 2u);
    EXPECT_EQ(bridge.vibrations()[0].effect.amplitudes, std::vector<int>{40});
    EXPECT_TRUE(log.Contains("Vibrator: effect 20 amplitudes 40 repeat -1"));
}

TEST_F(StandInTest, AndroidBridgeKeepsOnlyTheLatestVibrations) {
    platform::LocalAndroidBridge bridge;
    for (int ms = 1; ms <= 200; ++ms)
        bridge.Vibrate(ms);
    const auto& kept = bridge.vibrations();
    ASSERT_EQ(kept.size(), platform::LocalAndroidBridge::kKeptVibrations);
    // The oldest entries are dropped first. After 200 calls the list runs from 200 - 63 = 137 to
    // 200, which is 64 entries.
    EXPECT_EQ(kept.front().effect.timings, std::vector<int64_t>{200 - 63});
    EXPECT_EQ(kept.back().effect.timings, std::vector<int64_t>{200});
}

TEST_F(StandInTest, GameServicesSignInAnswersOnTheMainThread) {
    platform::LocalGameServices games;
    std::vector<bool> results;
    games.Authenticate([&](bool ok) { results.push_back(ok); });
    // Changed after the request but before its answer. The result is false, so the setting is read
    // when the answer is made and not when Authenticate is called.
    Set("games.sign_in", "false");
    Seconds(0.6);
    EXPECT_THAT(results, ElementsAre(false));
    Set("games.sign_in", "true");
    games.Authenticate([&](bool ok) { results.push_back(ok); });
    Seconds(0.6);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(games.IsAuthenticated());
    games.ShowLeaderboardUI();
    EXPECT_EQ(games.leaderboardsShown(), 1);
}

TEST_F(StandInTest, UmengNotificationsAreLogged) {
    platform::LocalUmengAgent umeng;
    umeng.OnPause();
    umeng.OnResume();
    umeng.OnKillProcess();
    // One call of each kind has to add up to three, so a notification that is not counted shows
    // here.
    EXPECT_EQ(umeng.pauses + umeng.resumes + umeng.kills, 3);
    EXPECT_TRUE(log.Contains("Umeng agent: onPause"));
    EXPECT_TRUE(log.Contains("Umeng agent: onKillProcess"));
}

TEST_F(StandInTest, OnlyWebAndStoreAddressesAreOpened) {
    platform::InstallUrlOpener();
    engine::Application::OpenURL("https://example.org/privacy");
    // This text has no web or store scheme and starts like a command-line option. It and the file
    // address are refused with a log line each, which makes the count of 2.
    engine::Application::OpenURL("-a /bin/sh");
    engine::Application::OpenURL("file:///etc/passwd");
    engine::Application::SetUrlOpener(nullptr);
    EXPECT_TRUE(log.Contains("OpenURL: https://example.org/privacy"));
    EXPECT_EQ(log.Count("OpenURL: refused"), 2);
    EXPECT_TRUE(platform::IsOpenableUrl("market://details?id=a.b"));
}

TEST_F(StandInTest, ThePlayersReachabilityFollowsTheBridgesInterfaces) {
    platform::InstallForPlayer();
    Set("android.interfaces", "lo");
    // Only the setting changes between these checks, so the provider has to ask the bridge each
    // time instead of keeping an earlier answer.
    EXPECT_EQ(engine::Application::internetReachability(),
              engine::NetworkReachability::NotReachable);
    Set("android.interfaces", "lo,wlan0");
    EXPECT_EQ(engine::Application::internetReachability(),
              engine::NetworkReachability::ReachableViaLocalArea);
    // Offline, a tunnel can still be listed.
    Set("android.interfaces", "lo,eth0,tun0");
    // The offline setting overrides the interface list: eth0 alone would count as reachable, yet
    // the answer is not reachable while the bridge goes on listing tun0.
    Set("android.offline", "true");
    EXPECT_EQ(engine::Application::internetReachability(),
              engine::NetworkReachability::NotReachable);
    EXPECT_EQ(platform::Service<platform::IAndroidBridge>::Get().NetworkInterfaces().back().name,
              "tun0");
    // The hooks are cleared before the services are reset, so that no later call goes through a
    // hook to a service that has been taken away.
    engine::Application::SetReachabilityProvider(nullptr);
    engine::Application::SetUrlOpener(nullptr);
    platform::ResetAll();
}

}  // namespace
