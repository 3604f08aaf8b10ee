// The rate-us prompt on the fake wall clock: delay, roll-out, once per installation, the
// start-up trigger, and the review flow's errors.
#include <gtest/gtest.h>

#include "analytics/service_fixture.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/debug.h"
#include "platform/local_review_service.h"
#include "platform/service.h"
#include "prompts/rate_us_popup_controller.h"

namespace spindrop::test {
namespace {

using prompts::RateUsPopupController;

// Runs the prompt with a local review service that answers at once. MakeController prepares the
// controller, Win reports an event and gives the flow frames to finish, and Relaunch imitates a
// new process. Results are read from the log, the stored preferences and the service.
class RateUsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Set("review.delay", "0");
        auto service = std::make_unique<platform::LocalReviewService>();
        // The pointer is kept before ownership moves to the service slot. Relaunch replaces that
        // service, so it also clears the pointer, and tests must not use it afterwards.
        reviews = service.get();
        platform::Service<platform::IReviewService>::Install(std::move(service));
    }

    // As the scene sets it.
    RateUsPopupController& MakeController() {
        RateUsPopupController& controller = *RateUsPopupController::instance();
        // The fields are set before the first frame, so the controller's start-up work already
        // sees them.
        controller._isDebug = false;
        controller._showAfterEventCounted = 0;
        // This delay counts when no remote value was fetched; tests that want no wait fetch
        // rate_review_delay as 0.
        controller._secondsToNextShowing = 90;
        Frames(1);
        return controller;
    }
    void Win(RateUsPopupController& controller) {
        controller.ShowReviewCheck(true, 0);
        Frames(3);
    }
    // A new launch on the same device: a fresh process state, the store kept.
    void Relaunch() {
        // The reset drops the controller, so references to it are dead and MakeController must be
        // called again. The log is kept, so counts go on across launches.
        engine::World::Get().Reset();
        platform::Service<platform::IReviewService>::Install(
            std::make_unique<platform::LocalReviewService>());
        reviews = nullptr;
    }
    int Shown() const { return log.Count("### [RateUsPopup]: Show Review"); }

    platform::LocalReviewService* reviews = nullptr;
};

TEST_F(RateUsTest, WithoutAFetchTheRegisteredDelayHolds) {
    RateUsPopupController& controller = MakeController();
    engine::Clock::Advance(60);
    Win(controller);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(log.Contains("Dialog not ready. Time: False"));
    // 60 + 31 = 91 seconds, just past the 90 that MakeController sets.
    engine::Clock::Advance(31);
    Win(controller);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(reviews->flowsShown(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rateReview_alreadyRated"), 1);
    EXPECT_TRUE(log.Contains("###inapprew Show DONE"));
    EXPECT_TRUE(log.Contains("###inapprew operation isDone:True isSuccessful:True"));
}

TEST_F(RateUsTest, RatedForGoodAcrossRestarts) {
    FetchRemoteConfig({{"rate_review_delay", "0"}});
    RateUsPopupController& controller = MakeController();
    int dialogShows = 0;
    controller.onDialogShow.add([&] { ++dialogShows; });
    engine::Clock::Advance(1);
    Win(controller);
    Win(controller);
    EXPECT_EQ(dialogShows, 1);
    Relaunch();
    FetchRemoteConfig({{"rate_review_delay", "0"}});
    RateUsPopupController& again = MakeController();
    engine::Clock::Advance(1);
    Win(again);
    EXPECT_EQ(Shown(), 1);
    // One refusal comes from the second win before the restart, the other from the win after it,
    // which shows that the rated flag was read from the store.
    EXPECT_EQ(log.Count("### [RateUsPopup]: Already rated"), 2);
}

TEST_F(RateUsTest, RollOutNumberAgainstTheRemotePercentage) {
    // The stored number is 57 and the prompt shows when the percentage is at least that: 56 is
    // refused, 57 is the first to pass.
    for (const auto& [percentage, isShown] :
         {std::pair{"56", false}, std::pair{"57", true}, std::pair{"99", true}}) {
        SCOPED_TRACE(percentage);
        engine::PlayerPrefs::SetInt("RATE_US_PERCENT", 57);
        FetchRemoteConfig(
            {{"rate_review_delay", "0"}, {"rate_review_show_percentage", percentage}});
        RateUsPopupController& controller = MakeController();
        engine::Clock::Advance(1);
        Win(controller);
        EXPECT_EQ(Shown(), isShown ? 1 : 0);
        // The 57 and 99 passes both expect exactly one review, so neither the log count nor the
        // rated flag may carry over.
        StartOver();
    }
}

TEST_F(RateUsTest, TheRollOutNumberIsDrawnOnceAndKept) {
    engine::Random::InitState(7);
    // A percentage of 0 lies below the lowest number that can be drawn, so the prompt stays closed
    // and only the draw is tested.
    FetchRemoteConfig({{"rate_review_delay", "0"}, {"rate_review_show_percentage", "0"}});
    RateUsPopupController& controller = MakeController();
    Win(controller);
    const int drawn = engine::PlayerPrefs::GetInt("RATE_US_PERCENT");
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 99);
    Relaunch();
    // The different seed makes a redraw likely to give another number. The log count below catches
    // a redraw even if the same number came up.
    engine::Random::InitState(8);
    RateUsPopupController& again = MakeController();
    Win(again);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RATE_US_PERCENT"), drawn);
    EXPECT_EQ(log.Count("User RateUs percent is "), 1);
}

TEST_F(RateUsTest, DebugControllerDrawsNothing) {
    // Taken straight from instance(), because MakeController would turn _isDebug off and the
    // number would be drawn.
    RateUsPopupController& controller = *RateUsPopupController::instance();
    Frames(1);
    Win(controller);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RATE_US_PERCENT"));
}

TEST_F(RateUsTest, StartUpTriggerRunsOncePerProcess) {
    RateUsPopupController::instance()->_isTriggerOnStart = true;
    Frames(1);
    EXPECT_TRUE(log.Contains("Trigger OnStart after 3s..."));
    // With the frame above this makes 126 frames, 2.1 s at 60 per second, by which the trigger
    // must have fired once.
    Frames(60 * 2 + 5);
    EXPECT_EQ(log.Count("Trigger OnStart now."), 1);
    EXPECT_TRUE(log.Contains("### [RateUsPopup]: counted 1 events"));

    // The destroyed controller is gone after two frames, so the next instance() makes a new one.
    // That it schedules nothing shows the once-only mark outlives the controller.
    engine::Destroy(RateUsPopupController::instance()->gameObject());
    Frames(2);
    RateUsPopupController::instance()->_isTriggerOnStart = true;
    Frames(60 * 3);
    EXPECT_EQ(log.Count("Trigger OnStart after 3s..."), 1);
}

TEST_F(RateUsTest, EventCountStartsAtZeroEachLaunchUnlessKept) {
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept);
        RateUsPopupController& controller = MakeController();
        controller._isSaveEventCountingBetweenSessions = isKept;
        controller.ShowReviewCheck(true, 0);
        controller.ShowReviewCheck(true, 0);
        Relaunch();
        RateUsPopupController& again = MakeController();
        // The setting belongs to the controller object and is not stored, so it has to be set
        // again after the relaunch. Two events counted before it give 2 when kept and 0 otherwise.
        again._isSaveEventCountingBetweenSessions = isKept;
        EXPECT_EQ(again.EventsCounter(), isKept ? 2 : 0);
        StartOver();
    }
}

TEST_F(RateUsTest, ReviewErrorsEndTheFlowAndStayRated) {
    // The flow can fail at two points, when the review is requested and when it is launched; both
    // must end the same way.
    for (const char* setting : {"review.request_error", "review.launch_error"}) {
        SCOPED_TRACE(setting);
        Set(setting, "InvalidRequest");
        FetchRemoteConfig({{"rate_review_delay", "0"}});
        RateUsPopupController& controller = MakeController();
        engine::Clock::Advance(1);
        Win(controller);
        const std::vector<std::string> kept = foundation::Debug::logList();
        EXPECT_NE(std::find(kept.begin(), kept.end(), "[Error] ###inapprew ERR InvalidRequest"),
                  kept.end());
        EXPECT_FALSE(log.Contains("###inapprew ERR")) << "errors reach the list only";
        EXPECT_FALSE(log.Contains("###inapprew Show DONE"));
        EXPECT_EQ(reviews->flowsShown(), 0);
        // The rated flag is set even though no review was shown, so a failed flow is not offered
        // again.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("rateReview_alreadyRated"), 1);
        StartOver();
    }
}

}  // namespace
}  // namespace spindrop::test
