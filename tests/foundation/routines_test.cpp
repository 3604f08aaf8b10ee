/*
 * Exercises delayed actions, started and stopped tasks, and the RoutineExtended wrapper by
 * stepping frames and counting what ran. Tasks live on a host component, so destroying the host
 * ends them. A task runs up to its first wait as soon as it is started, which is why the expected
 * counts are one higher than the frames stepped.
 */
#include "foundation/routines.h"

#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "foundation/debug.h"
#include "foundation/helper_component.h"
#include "support/engine_fixture.h"

namespace {

using foundation::Routines;

class RoutinesTest : public spindrop::test::EngineTest {};

// Asks for a delayed action from inside its first Update.
class DelayAsker : public engine::Component {
public:
    int64_t askedIn = -1;
    int64_t ranIn = -1;

    void Update() override {
        if (askedIn >= 0)
            return;
        askedIn = engine::Time::frameCount();
        Routines::ActionDelayed([this] { ranIn = engine::Time::frameCount(); });
    }
};

TEST_F(RoutinesTest, ActionWithoutDelayRunsOnTheNextFrameNeverInTheCallingOne) {
    auto& asker = engine::GameObject::Create("Asker").AddComponent<DelayAsker>();
    // The first frame runs Update, which queues the action; the second one runs it.
    Frames(1);
    EXPECT_EQ(asker.ranIn, -1);
    Frames(1);
    EXPECT_EQ(asker.ranIn, asker.askedIn + 1);
}

TEST_F(RoutinesTest, DelayedActionWaitsGameTimeAndStandsStillAtTimeScaleZero) {
    int runs = 0;
    Routines::ActionDelayed([&runs] { ++runs; }, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(runs, 0);

    engine::Time::SetTimeScale(1.0f);
    // With frames of a sixtieth of a second, 20 of them give 0.33 s, short of the 0.5 s delay, and
    // 15 more give 0.58 s. The 120 frames at time scale 0 must add nothing.
    Frames(20);
    EXPECT_EQ(runs, 0);
    Frames(15);
    EXPECT_EQ(runs, 1);
    Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutinesTest, TasksStopWithTheirHostAndLaterCallsGetANewOne) {
    int runs = 0;
    Routines::ActionDelayed([&runs] { ++runs; }, 0.1f);
    engine::GameObject& host = Routines::Helper();
    EXPECT_EQ(host.name, "HelperComponent");
    engine::DestroyImmediate(host);

    // Same frame: the host singleton reads null, so a stand-in host is made.
    Routines::ActionDelayed([&runs] { runs += 10; });
    Frames(30);
    // Exactly 10 shows that the first action died with its host; had it survived, the result would
    // be 11.
    EXPECT_EQ(runs, 10);
    EXPECT_EQ(engine::FindObjectsOfType<foundation::HelperComponent>().size(), 1u);
}

// Counts before each wait, so starting it already gives 1. The counter is held by pointer and must
// outlive the task.
engine::Task CountFrames(int* steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutinesTest, StopRoutineStopsAStartedTask) {
    int steps = 0;
    engine::Coroutine routine = Routines::StartRoutine(CountFrames(&steps, 10));
    EXPECT_EQ(steps, 1);
    Frames(2);
    Routines::StopRoutine(routine);
    Frames(5);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutinesTest, RoutineExtendedRefusesASecondStartWhileRunning) {
    int steps = 0;
    Routines::RoutineExtended routine(CountFrames(&steps, 3), true);
    EXPECT_TRUE(routine.isRunning());

    // The refused start neither restarts nor doubles the task: the count still ends at 3.
    routine.Start();
    EXPECT_EQ(log.Count("already running and cannot be started"), 1);
    Frames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(RoutinesTest, RoutineExtendedStopsAndReportsAStopWhenIdle) {
    int steps = 0;
    Routines::RoutineExtended routine(CountFrames(&steps, 10), false);
    EXPECT_FALSE(routine.isRunning());
    routine.Stop();
    EXPECT_TRUE(log.Contains("not running and cannot be stopped"));

    routine.Start();
    Frames(1);
    routine.Stop();
    EXPECT_FALSE(routine.isRunning());
    EXPECT_TRUE(log.Contains("task was stopped"));
    Frames(5);
    // One step at the start and one in the single frame before Stop.
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutinesTest, RoutineExtendedGoneBeforeItsTaskEndsStopsIt) {
    int steps = 0;
    {
        Routines::RoutineExtended routine(CountFrames(&steps, 10), true);
        Frames(1);
    }
    // Leaving the block destroyed the wrapper, so these frames add nothing to the two steps
    // already taken.
    Frames(5);
    EXPECT_EQ(steps, 2);
}

}  // namespace
