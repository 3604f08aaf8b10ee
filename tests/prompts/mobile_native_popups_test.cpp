/*
 * Drives the popup controller against dialogs that are answered by script, by hand or by kept
 * callbacks, and checks which dialog is up, in what order and how far apart. Requests go to the
 * one shared controller, Watch steps frames and records when each title first shows, and Note
 * builds callbacks that record when they ran. Both records use game time, so a test can subtract
 * one from the other to measure the hold between dialogs. Scripted answers are set before the
 * first request, because the first dialog opens during that call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "platform/native_dialogs.h"
#include "platform/platform.h"
#include "platform/platform_fixture.h"
#include "platform/service.h"
#include "prompts/mobile_native_popups_controller.h"

namespace spindrop::test {
namespace {

using platform::INativeDialogs;
using platform::Service;
using prompts::MobileNativePopupsController;
using ::testing::ElementsAre;

class NativePopupsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        platform::ResetAll();
        // Half a second is 30 frames at 60 per second, so a dialog stays up long enough for Watch
        // to see it before it is answered.
        Set("dialogs.answer_delay", "0.5");
    }
    void TearDown() override {
        platform::ResetAll();
        PlatformTest::TearDown();
    }

    static MobileNativePopupsController& Popups() {
        return *MobileNativePopupsController::instance();
    }
    // An empty string stands for no pending dialog, so test dialogs need non-empty titles.
    static std::string OnScreen() {
        const auto pending = Service<INativeDialogs>::Get().pending();
        return pending ? pending->title : "";
    }
    // A callback that notes its name and the game time it ran at.
    std::function<void()> Note(std::string name) {
        // The time is read when the callback runs, not when it is made. The lambda keeps a pointer
        // to the fixture, so it must not run after the test ends.
        return [this, name] { answers.push_back({name, engine::Time::time()}); };
    }
    std::vector<std::string> AnswerNames() const {
        std::vector<std::string> names;
        for (const auto& [name, at] : answers)
            names.push_back(name);
        return names;
    }
    // Steps `seconds`, noting each dialog's first frame on screen and whether the slot was
    // held in every frame.
    void Watch(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s gives int(6.5) = 6 frames, and a product
        // just under a whole number loses none.
        for (int frame = 0; frame < int(seconds * 60 + 0.5); ++frame) {
            Frames(1);
            const std::string title = OnScreen();
            // Only the last entry is compared, so a title that stays up is noted once. Two dialogs
            // in a row with the same title would merge into one entry, so tests give each its own.
            if (!title.empty() && (appeared.empty() || appeared.back().first != title))
                appeared.push_back({title, engine::Time::time()});
            if (!title.empty()) {
                EXPECT_TRUE(MobileNativePopupsController::isShowingNow()) << title;
            }
        }
    }
    double AppearedAt(const std::string& title) const {
        for (const auto& [shown, at] : appeared) {
            if (shown == title)
                return at;
        }
        // ADD_FAILURE marks the test failed but does not stop it, so the 0 returned here only lets
        // the caller's arithmetic go on.
        ADD_FAILURE() << title << " never appeared";
        return 0;
    }
    double AnsweredAt(const std::string& name) const {
        for (const auto& [answer, at] : answers) {
            if (answer == name)
                return at;
        }
        ADD_FAILURE() << name << " never ran";
        return 0;
    }

    std::vector<std::pair<std::string, double>> answers;
    std::vector<std::pair<std::string, double>> appeared;
};

TEST_F(NativePopupsTest, SecondMessageOfAFrameWaitsForTheFirstToCloseAndTheHold) {
    Set("dialogs.answers", "0,0");
    Popups().ShowMessage("First", "one", "OK", Note("first"), Note("first dismissed"));
    Popups().ShowMessage("Second", "two", "OK", Note("second"), Note("second dismissed"));
    EXPECT_EQ(OnScreen(), "First");
    EXPECT_TRUE(MobileNativePopupsController::isShowingNow());

    Watch(3);
    EXPECT_THAT(AnswerNames(), ElementsAre("first", "second"));
    // The gap runs from the first callback to the frame that shows the next dialog. It is a lower
    // bound because the dialog can only be seen on a whole frame.
    EXPECT_GE(AppearedAt("Second") - AnsweredAt("first"), MobileNativePopupsController::TIME_DELAY);
    EXPECT_FALSE(MobileNativePopupsController::isShowingNow());
}

TEST_F(NativePopupsTest, ClosedDialogHoldsTheSlotForTheDelayAndQueuesARequestMadeMeanwhile) {
    Set("dialogs.answers", "0,0");
    Popups().ShowMessage("First", "one", "OK", Note("first"), {});
    // These 30 frames match the answer delay, so the dialog has just closed when the loop ends and
    // the hold is still running.
    Watch(0.5);
    ASSERT_THAT(AnswerNames(), ElementsAre("first"));
    const double closedAt = AnsweredAt("first");
    EXPECT_TRUE(MobileNativePopupsController::isShowingNow());

    Watch(0.1);
    EXPECT_TRUE(MobileNativePopupsController::isShowingNow());
    Popups().ShowMessage("Late", "two", "OK", Note("late"), {});
    EXPECT_EQ(OnScreen(), "") << "queued while the slot is held";
    Watch(2);
    EXPECT_GE(AppearedAt("Late") - closedAt, MobileNativePopupsController::TIME_DELAY);
    EXPECT_THAT(AnswerNames(), ElementsAre("first", "late"));
    EXPECT_FALSE(MobileNativePopupsController::isShowingNow());
}

TEST_F(NativePopupsTest, MixedRequestsShowInOrderAndRunTheChosenCallback) {
    // One entry is used per dialog, in order: button 0 for m1, button 1 for d2, a dismissal for
    // c3, button 2 for r4 and button 0 for m5.
    Set("dialogs.answers", "0,1,dismiss,2,0");
    auto& popups = Popups();
    popups.ShowMessage("m1", "", "OK", Note("m1 action"), Note("m1 dismissed"));
    popups.ShowDialog("d2", "", "One", "Two", Note("d2 first"), Note("d2 second"),
                      Note("d2 dismissed"));
    popups.ShowCustom("c3", "", {{"x", Note("c3 x")}, {"y", Note("c3 y")}}, Note("c3 dismissed"));
    popups.ShowRate("r4", "", "Rate", "No", "Later", Note("r4 rate"), Note("r4 cancelled"),
                    Note("r4 later"));
    popups.ShowMessage("m5", "", "OK", {}, {});  // empty callbacks are skipped

    Watch(8);
    std::vector<std::string> titles;
    for (const auto& [title, at] : appeared)
        titles.push_back(title);
    EXPECT_THAT(titles, ElementsAre("m1", "d2", "c3", "r4", "m5"));
    // Five dialogs leave four names, because m5 is answered without a callback. It must still free
    // the slot, or the last check below would fail.
    EXPECT_THAT(AnswerNames(), ElementsAre("m1 action", "d2 second", "c3 dismissed", "r4 later"));
    EXPECT_EQ(OnScreen(), "");
    EXPECT_FALSE(MobileNativePopupsController::isShowingNow());
}

TEST_F(NativePopupsTest, CustomButtonsKeepArrayOrderAndTheRateDialogPointsAtTheStore) {
    const engine::ApplicationInfo saved = engine::Application::info();
    engine::ApplicationInfo info = saved;
    // The space and the ampersand must be escaped as %20 and %26 in the link; a raw ampersand
    // would start a new query parameter.
    info.identifier = "com.spindrop.game beta&x";
    engine::Application::Configure(info);
    const std::string store =
        "https://play.google.com/store/apps/details?id=com.spindrop.game%20beta%26x";
    EXPECT_EQ(MobileNativePopupsController::appLink(), store);

    auto& popups = Popups();
    // The middle button has no callback but keeps its place. If it were left out, index 2 would no
    // longer reach "c".
    popups.ShowCustom("Pick", "", {{"a", Note("a")}, {"b", {}}, {"c", Note("c")}}, {});
    ASSERT_TRUE(Service<INativeDialogs>::Get().pending());
    EXPECT_THAT(Service<INativeDialogs>::Get().pending()->buttons, ElementsAre("a", "b", "c"));
    Service<INativeDialogs>::Get().Press(2);
    // The slot is still held after the press, so this request is queued and shows up during the
    // second that follows.
    popups.ShowRate("Rate us", "", "Rate", "No", "Later", Note("rate"), {}, {});
    Watch(1);
    ASSERT_EQ(OnScreen(), "Rate us");
    Service<INativeDialogs>::Get().Press(0);
    EXPECT_THAT(AnswerNames(), ElementsAre("c", "rate"));
    EXPECT_EQ(log.Count("OpenURL: " + store), 1);
    engine::Application::Configure(saved);
}

TEST_F(NativePopupsTest, StoppedGameTimeHoldsTheQueue) {
    Set("dialogs.answers", "0,0");
    Set("dialogs.answer_delay", "0.2");
    Popups().ShowMessage("First", "", "OK", Note("first"), {});
    Popups().ShowMessage("Second", "", "OK", Note("second"), {});
    // Frames go on while game time stands still. The first dialog is answered, but the hold is
    // counted in game time and cannot run out, so the second stays queued until the scale is back
    // at 1.
    engine::Time::SetTimeScale(0);
    Watch(3);
    EXPECT_THAT(AnswerNames(), ElementsAre("first")) << "the dialog answers in real time";
    EXPECT_EQ(OnScreen(), "");
    EXPECT_TRUE(MobileNativePopupsController::isShowingNow());
    engine::Time::SetTimeScale(1);
    Watch(2);
    EXPECT_THAT(AnswerNames(), ElementsAre("first", "second"));
}

// Keeps every alert it is handed, so a test can answer one more than once.
class KeptDialogs final : public INativeDialogs {
public:
    void ShowAlert(platform::AlertDialog dialog) override { alerts.push_back(std::move(dialog)); }
    void ShowRate(platform::RateDialog) override {}
    // With nothing reported as pending, OnScreen stays empty, so Watch only steps frames when this
    // service is installed.
    std::optional<platform::PendingDialog> pending() const override { return std::nullopt; }
    bool Press(size_t) override { return false; }
    bool Dismiss() override { return false; }

    std::vector<platform::AlertDialog> alerts;
};

TEST_F(NativePopupsTest, SecondAnswerToADialogIsIgnoredAndCannotFreeTheNextOnesSlot) {
    auto owned = std::make_unique<KeptDialogs>();
    // The reference is taken before the move, which leaves the unique_ptr null; from then on the
    // service owns the object.
    KeptDialogs& dialogs = *owned;
    Service<INativeDialogs>::Install(std::move(owned));
    auto& popups = Popups();
    popups.ShowMessage("First", "", "OK", Note("first"), Note("first dismissed"));
    popups.ShowMessage("Second", "", "OK", Note("second"), {});
    popups.ShowMessage("Third", "", "OK", {}, {});
    ASSERT_EQ(dialogs.alerts.size(), 1u);

    dialogs.alerts[0].buttons[0].onClick();
    dialogs.alerts[0].buttons[0].onClick();
    Watch(1);
    ASSERT_EQ(dialogs.alerts.size(), 2u);
    // The second dialog is up by now. If this late dismissal of the first were accepted, it would
    // free the slot and the third would open within the next second.
    dialogs.alerts[0].onDismiss();
    Watch(1);
    EXPECT_EQ(dialogs.alerts.size(), 2u) << "the third waits while the second is up";
    EXPECT_TRUE(MobileNativePopupsController::isShowingNow());
    EXPECT_THAT(AnswerNames(), ElementsAre("first"));
    // One is the repeated click and the other the late dismissal.
    EXPECT_EQ(log.Count("a second answer to one dialog is ignored"), 2);

    dialogs.alerts[1].buttons[0].onClick();
    Watch(1);
    EXPECT_EQ(dialogs.alerts.size(), 3u);
}

}  // namespace
}  // namespace spindrop::test
