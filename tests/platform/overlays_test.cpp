/*
 * Drives the ad, banner and dialog overlays through the engine as a player would, with taps and
 * key presses on real UI objects. The fixture installs a local mediation SDK with fixed timings
 * and creates the overlays; tests then ask the SDK or the dialog service to show something, run
 * frames, and look up the resulting objects by name. SDK events arrive from a worker thread in a
 * locked record, which Events flushes before reading. Time is counted in frames of 1/60 s, and
 * taps use up frames too, so the order of steps affects the countdowns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/local_mediation_sdk.h"
#include "platform/local_native_dialogs.h"
#include "platform/overlays/ad_overlay.h"
#include "platform/overlays/banner_overlay.h"
#include "platform/overlays/dialog_overlay.h"
#include "platform/overlays/overlays.h"
#include "platform/service.h"
#include "platform_fixture.h"

namespace {

using platform::AdInfo;
using platform::IMediationSdk;
using platform::INativeDialogs;
using platform::Service;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds the SDK, the record of its events and the game's click count for one test. The helpers
// find UI objects by name each time, because overlays remove their objects when they close.
class OverlayTest : public spindrop::test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // No load delay makes an ad ready within one frame, and ads last 3 s. With auto_close off
        // an ad stays until its button is tapped, unless a test sets it otherwise.
        Set("mediation.load_delay", "0");
        Set("mediation.ad_duration", "3");
        Set("mediation.banner_refresh", "0");
        Set("mediation.auto_close", "false");
        auto local = std::make_unique<platform::LocalMediationSdk>();
        // Install takes the unique_ptr, so the raw pointer has to be saved first. It is not owned
        // here and must not be used after TearDown resets the service.
        sdk = local.get();
        Service<IMediationSdk>::Install(std::move(local));
        Subscribe();
        platform::CreateOverlays();
    }
    void TearDown() override {
        Service<IMediationSdk>::Reset();
        Service<INativeDialogs>::Reset();
        PlatformTest::TearDown();
    }

    void Subscribe() {
        auto& e = sdk->events();
        // The first element spells out its pair type so that the type of the braced list can be
        // deduced. The tag is captured by value, as the loop variable is gone by the time an event
        // arrives.
        for (auto [events, tag] :
             {std::pair<platform::FullscreenEvents*, std::string>{&e.interstitial, "inter"},
              {&e.rewarded, "rewarded"}}) {
            events->hidden.add(
                [this, tag](std::string id, AdInfo) { record.Add(tag + " hidden " + id); });
        }
        e.rewarded.rewardReceived.add([this](std::string id, platform::AdReward, AdInfo) {
            record.Add("rewarded reward " + id);
        });
        e.banner.clicked.add(
            [this](std::string id, AdInfo) { record.Add("banner clicked " + id); });
    }

    // Loads an ad of `format` and shows it at `placement`, then runs the frame that draws it.
    void ShowAd(platform::AdFormat format, const std::string& id, const std::string& placement) {
        const bool rewarded = format == platform::AdFormat::Rewarded;
        rewarded ? sdk->LoadRewardedAd(id) : sdk->LoadInterstitial(id);
        // The frame between load and show is needed even with a zero delay, because loading
        // finishes on a frame and not inside the call.
        Frames(1);
        rewarded ? sdk->ShowRewardedAd(id, placement, "")
                 : sdk->ShowInterstitial(id, placement, "");
        Frames(1);
    }

    // The events delivered so far, once the SDK's worker has handed them over.
    std::vector<std::string> Events() {
        sdk->Flush();
        return record.entries();
    }

    static engine::GameObject* Shown(const std::string& name) {
        return engine::GameObject::Find(name);
    }
    static std::string TextOf(const std::string& name) {
        engine::GameObject* go = Shown(name);
        const auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        // The fallback text keeps a label that is absent apart from one that is present but blank;
        // tests rely on both.
        return text ? text->text : "<not shown>";
    }
    // The label inside a button or a banner strip.
    static std::string LabelOf(const std::string& name) {
        engine::GameObject* go = Shown(name);
        const auto* text = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text : "<not shown>";
    }
    static engine::Rect ScreenRectOf(const std::string& name) {
        engine::GameObject* go = Shown(name);
        // EXPECT is used because ASSERT needs a function that returns void. The null case
        // therefore goes on to an empty rectangle instead of dereferencing it.
        EXPECT_NE(go, nullptr) << name;
        return go ? static_cast<engine::RectTransform&>(go->transform()).screenRect()
                  : engine::Rect{};
    }
    // A finger's tap at the centre of the named object, routed by the event system.
    void Tap(const std::string& name) { TapAt(ScreenRectOf(name).center()); }
    // Press and release go into separate frames so that the event system sees both. A tap thus
    // costs two frames, or 1/30 s of any running ad.
    void TapAt(engine::Vector2 at) {
        engine::Input::PushMouseButton(0, true, at);
        Frames(1);
        engine::Input::PushMouseButton(0, false, at);
        Frames(1);
    }

    // A game button filling the screen on an ordinary canvas, counting its clicks.
    int* AddGameButton() {
        engine::GameObject& go = engine::GameObject::Create("GameCanvas");
        go.AddComponent<engine::RectTransform>();
        go.AddComponent<engine::Canvas>();
        engine::GameObject& button = engine::GameObject::Create("GameButton", &go.transform());
        auto& rect = button.AddComponent<engine::RectTransform>();
        // Anchors at the parent's corners with no size difference stretch the button over the
        // whole canvas, so a tap that no overlay takes counts as a game click wherever it lands.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().onClick.AddListener([this] { ++gameClicks; });
        return &gameClicks;
    }

    platform::LocalMediationSdk* sdk = nullptr;
    spindrop::test::CallbackRecord record;
    int gameClicks = 0;
};

TEST_F(OverlayTest, ShownInterstitialCountsDownOverTheGameAndClosesOnlyAtItsEnd) {
    AddGameButton();
    ShowAd(platform::AdFormat::Interstitial, "inter-1", "level_end");

    ASSERT_NE(Shown(platform::AdOverlay::kCanvasName), nullptr);
    EXPECT_EQ(TextOf("AdFormat"), "Interstitial ad");
    EXPECT_EQ(TextOf("AdPlacement"), "Placement: level_end");
    // The label rounds the remaining time up. One frame has run, leaving 2.98 s, which shows as 3;
    // after another second 1.98 s remain and it shows 2.
    EXPECT_EQ(TextOf("AdCountdown"), "Close in 3");
    Seconds(1);
    EXPECT_EQ(TextOf("AdCountdown"), "Close in 2");

    // Neither the game below nor the close button answers before the end.
    TapAt({270, 480});
    Tap(platform::AdOverlay::kCloseButtonName);
    EXPECT_EQ(gameClicks, 0);
    EXPECT_TRUE(sdk->showingAd().has_value());
    EXPECT_THAT(Events(), IsEmpty());

    // By now 1 + 60 frames and two taps of two frames have run, 65 in all. Another 120 make 185,
    // past the 180 frames that the ad lasts, so the close button answers.
    Seconds(2);
    EXPECT_EQ(TextOf("AdCountdown"), "");
    Tap(platform::AdOverlay::kCloseButtonName);
    EXPECT_FALSE(sdk->showingAd().has_value());
    EXPECT_THAT(Events(), ElementsAre("inter hidden inter-1"));
    // The tap that closes the ad must not also reach the game button beneath it.
    EXPECT_EQ(gameClicks, 0);
    EXPECT_EQ(Shown(platform::AdOverlay::kCanvasName), nullptr);
}

TEST_F(OverlayTest, RewardedAdCanCloseEarlyButRewardsOnlyAfterItsEnd) {
    // Time watched, the label expected then, and the events after closing. At 0.5 s the remaining
    // 2.5 s round up to 3, and at 2.5 s the remaining half second rounds up to 1. At the full 3 s
    // the reward comes before the hidden event.
    const struct {
        double watch;
        const char* countdown;
        std::vector<std::string> events;
    } cases[] = {
        {0.5, "Reward in 3", {"rewarded hidden rew-1"}},
        {2.5, "Reward in 1", {"rewarded hidden rew-1"}},
        {3.0, "Reward earned", {"rewarded reward rew-1", "rewarded hidden rew-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watch);
        // Drops the events of the previous case, since the record lasts for the whole test.
        record.Clear();
        ShowAd(platform::AdFormat::Rewarded, "rew-1", "continue");
        EXPECT_EQ(TextOf("AdFormat"), "Rewarded ad");
        Frames(int(c.watch * 60) - 1);  // the show ran one frame already
        EXPECT_EQ(TextOf("AdCountdown"), c.countdown);
        EXPECT_EQ(TextOf("AdHint"), c.watch < 3 ? "Closing now gives no reward" : "");
        // The tap adds two frames, so the 2.5 s case closes at frame 152, still short of the 180
        // that earn the reward.
        Tap(platform::AdOverlay::kCloseButtonName);
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(Shown(platform::AdOverlay::kCanvasName), nullptr);
    }
}

TEST_F(OverlayTest, AdClosingItselfTakesItsOverlayAway) {
    Set("mediation.auto_close", "true");
    ShowAd(platform::AdFormat::Interstitial, "inter-1", "");
    EXPECT_EQ(TextOf("AdPlacement"), "");
    // 180 frames on top of the one in ShowAd cover the ad's 3 s, so it closes with no tap, and its
    // hidden event still arrives.
    Seconds(3);
    EXPECT_THAT(Events(), ElementsAre("inter hidden inter-1"));
    EXPECT_EQ(Shown(platform::AdOverlay::kCanvasName), nullptr);
}

// Hears the application's focus and pause notifications in order.
class AppStateRecord : public engine::Component {
public:
    std::vector<std::string> notes;
    // Counts world updates; a count that stands still while frames run shows that the world is
    // suspended.
    int updates = 0;
    void Update() override { ++updates; }
    void OnApplicationFocus(bool focused) override { notes.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { notes.push_back(paused ? "pause" : "resume"); }
};

TEST_F(OverlayTest, AFullScreenAdPausesTheAppAroundItAndABannerDoesNot) {
    auto& app = engine::GameObject::Create("App").AddComponent<AppStateRecord>();
    sdk->CreateBanner("bottom-unit", platform::BannerPosition::BottomCenter);
    Frames(1);
    sdk->ShowBanner("bottom-unit");
    Frames(2);
    // A banner leaves the application focused and running, so neither notification may have come
    // by now.
    EXPECT_THAT(app.notes, IsEmpty());

    ShowAd(platform::AdFormat::Interstitial, "inter-1", "");
    EXPECT_THAT(app.notes, ElementsAre("blur", "pause"));
    EXPECT_TRUE(engine::World::Get().suspended());
    // Taken once the ad is up. The frames that follow advance the ad but must not update the
    // game's components, so the count has to stay equal.
    const int updates = app.updates;
    Seconds(3);  // the ad runs to its end behind a suspended world
    EXPECT_EQ(app.updates, updates);
    Tap(platform::AdOverlay::kCloseButtonName);
    // Leaving mirrors entering: blur and pause on the way in, resume and focus on the way out.
    EXPECT_THAT(app.notes, ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_FALSE(engine::World::Get().suspended());
    // One more frame gives Update a turn after the world has been released.
    Frames(1);
    EXPECT_GT(app.updates, updates);
}

TEST_F(OverlayTest, BannersAppearAtTheirPlaceWhileShownAndGoWhenHiddenOrDestroyed) {
    const std::string top = std::string(platform::BannerOverlay::kStripPrefix) + "top-unit";
    const std::string bottom = std::string(platform::BannerOverlay::kStripPrefix) + "bottom-unit";
    sdk->CreateBanner("top-unit", platform::BannerPosition::TopCenter);
    sdk->SetBannerWidth("top-unit", 320);
    sdk->CreateBanner("bottom-unit", platform::BannerPosition::BottomCenter);
    Frames(2);
    EXPECT_EQ(Shown(top), nullptr) << "created and loaded, not shown yet";

    sdk->ShowBanner("top-unit");
    sdk->ShowBanner("bottom-unit");
    Frames(1);
    // The screen is 540 pixels across, 1.5 pixels per point.
    const engine::Rect topRect = ScreenRectOf(top);
    // The width of 320 points times 1.5 is 480 pixels, and the height of 75 pixels is 50 points.
    // Since y grows upward, a top banner ends at 960 and a bottom one starts at 0. The bottom
    // banner has no width set and spans all 540 pixels.
    EXPECT_FLOAT_EQ(topRect.width, 480);
    EXPECT_FLOAT_EQ(topRect.height, 75);
    EXPECT_FLOAT_EQ(topRect.y + topRect.height, 960);
    const engine::Rect bottomRect = ScreenRectOf(bottom);
    EXPECT_FLOAT_EQ(bottomRect.width, 540);
    EXPECT_FLOAT_EQ(bottomRect.y, 0);
    EXPECT_EQ(LabelOf(top), "Banner ad");

    Tap(bottom);
    EXPECT_THAT(Events(), ElementsAre("banner clicked bottom-unit"));

    // Hiding and destroying both remove the strip from the screen, but the hidden banner still
    // exists and ShowBanner brings it back without a new CreateBanner.
    sdk->HideBanner("top-unit");
    sdk->DestroyBanner("bottom-unit");
    Frames(1);
    EXPECT_EQ(Shown(top), nullptr);
    EXPECT_EQ(Shown(bottom), nullptr);
    sdk->ShowBanner("top-unit");
    Frames(1);
    EXPECT_NE(Shown(top), nullptr);
}

TEST_F(OverlayTest, DialogsShowOneAtATimeAndButtonsAnswerWithTheirIndex) {
    std::vector<std::string> answers;
    auto& dialogs = Service<INativeDialogs>::Get();
    dialogs.ShowAlert({"No connection",
                       "Check your network and try again.",
                       {{"Retry", [&] { answers.push_back("retry"); }},
                        {"Cancel", [&] { answers.push_back("cancel"); }}},
                       [&] { answers.push_back("dismissed"); }});
    // Requested while the alert is still open, so it has to wait its turn. Fields not named here
    // keep their defaults.
    dialogs.ShowRate({.title = "Enjoying the game?",
                      .message = "Rate us",
                      .rateText = "Rate",
                      .declineText = "No thanks",
                      .remindText = "Later",
                      .onRate = [&] { answers.push_back("rate"); },
                      .onDecline = [&] { answers.push_back("decline"); },
                      .onRemind = [&] { answers.push_back("remind"); }});
    Frames(1);
    ASSERT_NE(Shown(platform::DialogOverlay::kCanvasName), nullptr);
    EXPECT_EQ(TextOf("DialogTitle"), "No connection");
    EXPECT_EQ(TextOf("DialogMessage"), "Check your network and try again.");
    EXPECT_EQ(LabelOf("DialogButton0"), "Retry");
    EXPECT_EQ(LabelOf("DialogButton1"), "Cancel");
    EXPECT_EQ(Shown("DialogButton2"), nullptr);

    Tap("DialogButton1");
    // Button 1 runs the second callback and no other, not even the dismissal. The waiting rate
    // dialog is already up once the tap's frames have run.
    EXPECT_THAT(answers, ElementsAre("cancel"));
    EXPECT_EQ(TextOf("DialogTitle"), "Enjoying the game?");
    EXPECT_EQ(LabelOf("DialogButton2"), "Later");

    // Rate dialog buttons count as rate 0, decline 1, remind 2, so this index must answer
    // "remind".
    Tap("DialogButton2");
    EXPECT_THAT(answers, ElementsAre("cancel", "remind"));
    EXPECT_EQ(Shown(platform::DialogOverlay::kCanvasName), nullptr);
}

TEST_F(OverlayTest, BackKeyAndTapsOutsideThePanelDismissButTapsOnThePanelDoNot) {
    std::vector<std::string> answers;
    auto& dialogs = Service<INativeDialogs>::Get();
    // Three alerts are queued, and their titles mark each answer. The lambdas copy only the title
    // pointer, which stays valid because it points to a string literal.
    for (const char* title : {"back key", "outside", "panel"}) {
        dialogs.ShowAlert(
            {title,
             "Message",
             {{"OK", [&answers, title] { answers.push_back(title + std::string(" ok")); }}},
             [&answers, title] { answers.push_back(title + std::string(" dismissed")); }});
    }
    Frames(1);
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::PushKey(engine::KeyCode::Escape, false);
    Frames(1);
    // One press of the key closes one dialog. The two behind it stay queued even though the key
    // was held for a frame.
    EXPECT_THAT(answers, ElementsAre("back key dismissed"));

    const engine::Rect outside = ScreenRectOf(platform::DialogOverlay::kOutsideName);
    // Tap aims at the centre of the strip, so the strip has to lie clear of the panel; one pixel
    // of overlap is allowed for rounding.
    EXPECT_GE(outside.yMin(), ScreenRectOf("DialogPanel").yMax() - 1)
        << "the strip lies above the panel";
    Tap(platform::DialogOverlay::kOutsideName);
    EXPECT_THAT(answers, ElementsAre("back key dismissed", "outside dismissed"));

    Tap("DialogMessage");
    TapAt({5, 5});  // the dimmed screen below the panel
    EXPECT_THAT(answers, ElementsAre("back key dismissed", "outside dismissed", "panel dismissed"));
}

TEST_F(OverlayTest, NothingShowingLeavesTheGameToThePointer) {
    AddGameButton();
    sdk->CreateBanner("bottom-unit", platform::BannerPosition::BottomCenter);
    Frames(2);
    TapAt({270, 480});
    // A banner that was created but not shown must not take the pointer from the game.
    EXPECT_EQ(gameClicks, 1);

    ShowAd(platform::AdFormat::Interstitial, "inter-1", "");
    Seconds(3);
    Tap(platform::AdOverlay::kCloseButtonName);
    auto& dialogs = Service<INativeDialogs>::Get();
    dialogs.ShowAlert({"Title", "Message", {{"OK", {}}}, {}});
    Frames(1);
    Tap("DialogButton0");
    // The taps on the ad's close button and on the dialog's button were taken by the overlays, so
    // the count stays at 1. An empty button callback is allowed and the dialog still closes.
    EXPECT_EQ(gameClicks, 1);

    // With both overlays gone, the same point reaches the game again and the count goes to 2.
    TapAt({270, 480});
    EXPECT_EQ(gameClicks, 2);
}

}  // namespace
