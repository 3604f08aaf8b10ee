/*
 * Tests a world that is suspended for the sake of one object: the rest of the scene stops, the
 * kept object's tree goes on updating, and game time stands still. A counting component records
 * which hooks ran, and the tests compare its counts before, during and after the suspension. The
 * last tests cover the kept object being destroyed and a scene load requested in the frame that
 * suspends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/engine_fixture.h"

namespace {

using engine::World;

// Counts the hooks it receives and runs a task that counts its resumptions.
class Counter : public engine::Component {
public:
    int updates = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;
    int taskSteps = 0;

    // The task writes into this component through the pointer, so it must not run on after the
    // component is gone.
    void Start() override { StartCoroutine(Count(&taskSteps)); }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override { ++fixedUpdates; }

private:
    static engine::Task Count(int* steps) {
        for (;;) {
            // The wait precedes the count, so the frame of Start adds no step: after two frames
            // taskSteps is 1.
            co_await engine::NextFrame{};
            ++*steps;
        }
    }
};

class SuspendTest : public spindrop::test::EngineTest {};

TEST_F(SuspendTest, OnlyTheKeptTreeRunsAndGameTimeStandsStill) {
    auto& game = engine::GameObject::Create("Game").AddComponent<Counter>();
    engine::GameObject& overlays = engine::GameObject::Create("Overlays");
    auto& kept = engine::GameObject::Create("Child", &overlays.transform()).AddComponent<Counter>();
    int frameStarts = 0;
    const auto hook = World::Get().AddPhaseHook(engine::FramePhase::FrameStart,
                                                [&frameStarts] { ++frameStarts; });
    Frames(2);
    // Snapshots taken just before suspending; the game object must still show exactly these values
    // 30 frames later.
    const int updates = game.updates;
    const int lateUpdates = game.lateUpdates;
    const int fixedUpdates = game.fixedUpdates;
    const int taskSteps = game.taskSteps;
    const double gameTime = engine::Time::time();
    const double unscaled = engine::Time::unscaledTime();

    World::Get().Suspend(overlays);
    Frames(30);
    EXPECT_EQ(game.updates, updates);
    EXPECT_EQ(game.lateUpdates, lateUpdates);
    EXPECT_EQ(game.fixedUpdates, fixedUpdates);
    EXPECT_EQ(game.taskSteps, taskSteps);
    // 2 frames before the suspension plus 30 during it. The FrameStart hook below reaches the same
    // 32, so phase hooks are not suspended either.
    EXPECT_EQ(kept.updates, 32);
    EXPECT_EQ(kept.lateUpdates, 32);
    EXPECT_EQ(kept.taskSteps, 1) << "tasks wait, kept ones too";
    EXPECT_EQ(frameStarts, 32);
    EXPECT_EQ(engine::Time::time(), gameTime);
    EXPECT_NEAR(engine::Time::unscaledTime(), unscaled + 30 * kFrame, 1e-4);

    World::Get().Resume();
    Frames(1);
    // One frame gives one update: the 30 missed ones are not made up.
    EXPECT_EQ(game.updates, updates + 1);
    EXPECT_GT(engine::Time::time(), gameTime);
    // The hook refers to a local variable of this test and has to be removed before that goes out
    // of scope.
    World::Get().RemovePhaseHook(engine::FramePhase::FrameStart, hook);
}

TEST_F(SuspendTest, TheWorldResumesWhenTheKeptObjectIsGone) {
    auto& game = engine::GameObject::Create("Game").AddComponent<Counter>();
    engine::GameObject& overlays = engine::GameObject::Create("Overlays");
    World::Get().Suspend(overlays);
    engine::DestroyImmediate(overlays);
    // The same frame that finds the kept object gone also ends the suspension and updates the
    // game, hence one update below.
    Frames(1);
    EXPECT_FALSE(World::Get().suspended());
    EXPECT_EQ(game.updates, 1);
    EXPECT_TRUE(log.Contains("suspended for an object that is gone"));
}

// Asks for a scene load and suspends the world in the same Update, as a tap on "next level"
// that starts a full-screen ad does.
class LoadAndSuspend : public engine::Component {
public:
    engine::GameObject* kept = nullptr;
    bool asked = false;
    void Update() override {
        // Without this guard each further Update would ask for another load and suspend the world
        // again.
        if (asked)
            return;
        asked = true;
        engine::SceneManager::LoadScene(0);
        World::Get().Suspend(*kept);
    }
};

TEST_F(SuspendTest, ALoadAskedForInTheSuspendingFrameWaitsForTheResume) {
    int builds = 0;
    engine::SceneManager::AddScene("Only", [&builds](engine::Scene&) { ++builds; });
    engine::SceneManager::LoadScene(0);
    Frames(1);
    ASSERT_EQ(builds, 1);
    engine::GameObject& overlays = engine::GameObject::Create("Overlays");
    // The overlays have to survive the pending scene load, as the world is suspended on their
    // behalf.
    engine::DontDestroyOnLoad(overlays);
    // kept is assigned before the first frame runs, so Update finds it set.
    engine::GameObject::Create("Next").AddComponent<LoadAndSuspend>().kept = &overlays;
    // The load is requested in the first of these frames, yet the scene must not be rebuilt until
    // Resume.
    Frames(10);
    EXPECT_EQ(builds, 1);
    World::Get().Resume();
    Frames(1);
    EXPECT_EQ(builds, 2);
}

}  // namespace
