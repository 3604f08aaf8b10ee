/*
 * Checks how coroutines started on a component are resumed, stopped and reported. Host's tasks
 * append words to steps as they progress, so a test starts a task, advances some frames and
 * compares the list or its length. Starting a task already runs it up to its first wait, which is
 * why words can appear before a frame has passed. The fixture makes a new Host for every test, so
 * steps begins empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::Task;

class Host : public engine::Component {
public:
    std::vector<std::string> steps;

    Task GameWait(float seconds) {
        steps.push_back("start");
        co_await engine::WaitForSeconds{seconds};
        steps.push_back("done");
    }
    Task RealWait(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        steps.push_back("real");
    }
    Task Inner() {
        steps.push_back("inner-start");
        co_await engine::NextFrame{};
        steps.push_back("inner-end");
    }
    Task Outer() {
        steps.push_back("outer-start");
        co_await Inner();
        steps.push_back("outer-end");
    }
    Task Forever() {
        for (;;) {
            co_await engine::NextFrame{};
            steps.push_back("tick");
        }
    }
    // Waits a frame before throwing, so the exception leaves a resumed task and not the
    // StartCoroutine call.
    Task Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("task failed");
    }
    // The lambda copies the pointer and reads the bool through it at each check, so the bool must
    // outlive the waiting task.
    Task Until(bool* flag) {
        co_await engine::WaitUntil{[flag] { return *flag; }};
        steps.push_back("until");
    }
};

class TaskTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hostRef = &engine::GameObject::Create("Host").AddComponent<Host>();
    }
    Host& host() { return *hostRef; }
    engine::Ref<Host> hostRef;
};

TEST_F(TaskTest, TaskRunsToItsFirstWaitAtOnceAndResumesOnAFrameAfter) {
    host().StartCoroutine(host().Outer());
    EXPECT_EQ(host().steps, (std::vector<std::string>{"outer-start", "inner-start"}));
    Frames(1);
    EXPECT_EQ(host().steps,
              (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(TaskTest, GameTimeWaitStopsAtTimeScaleZeroRealTimeWaitDoesNot) {
    engine::Time::SetTimeScale(0.0f);
    host().StartCoroutine(host().GameWait(0.5f));
    host().StartCoroutine(host().RealWait(0.5f));
    Frames(60);
    EXPECT_EQ(host().steps, (std::vector<std::string>{"start", "real"}));
    engine::Time::SetTimeScale(1.0f);
    // The game-time wait made no progress during the 60 frames at scale zero. Its half second
    // counts from here and is over after more than 29 but at most 31 frames.
    Frames(29);
    EXPECT_EQ(host().steps.size(), 2u);
    Frames(2);
    EXPECT_EQ(host().steps.back(), "done");
}

TEST_F(TaskTest, DeactivatingOrDestroyingTheHostStopsItsTasks) {
    host().StartCoroutine(host().Forever());
    Frames(2);
    ASSERT_EQ(host().steps.size(), 2u);
    host().gameObject().SetActive(false);
    host().gameObject().SetActive(true);
    // Reactivating the object does not revive the stopped task: the count stays at the 2 ticks
    // from before.
    Frames(3);
    EXPECT_EQ(host().steps.size(), 2u);

    host().StartCoroutine(host().Forever());
    Frames(1);
    engine::Destroy(host().gameObject());
    Frames(3);
    EXPECT_TRUE(log.lines(engine::LogLevel::Error).empty());
}

TEST_F(TaskTest, DisablingTheComponentKeepsItsTasksRunning) {
    host().StartCoroutine(host().Forever());
    host().SetEnabled(false);
    Frames(2);
    EXPECT_EQ(host().steps.size(), 2u);
}

TEST_F(TaskTest, StopCoroutineAndWaitUntil) {
    bool flag = false;
    engine::Coroutine forever = host().StartCoroutine(host().Forever());
    host().StartCoroutine(host().Until(&flag));
    // One frame gives one tick. The stopped task adds none in the two frames after it, and Until
    // keeps waiting while flag is false.
    Frames(1);
    host().StopCoroutine(forever);
    EXPECT_FALSE(host().IsRunning(forever));
    Frames(2);
    flag = true;
    Frames(1);
    EXPECT_EQ(host().steps, (std::vector<std::string>{"tick", "until"}));
}

TEST_F(TaskTest, ExceptionInATaskIsLoggedAndEndsOnlyThatTask) {
    host().StartCoroutine(host().Throws());
    host().StartCoroutine(host().Forever());
    Frames(3);
    EXPECT_TRUE(log.Contains("Exception in Host.coroutine of 'Host': task failed"));
    // Three frames give three ticks, although the other task threw in the first of them.
    EXPECT_EQ(host().steps.size(), 3u);
}

TEST_F(TaskTest, InactiveHostCannotStartATask) {
    host().gameObject().SetActive(false);
    // A refused start returns a handle that tests false, besides writing the log line.
    EXPECT_FALSE(host().StartCoroutine(host().Forever()));
    EXPECT_TRUE(
        log.Contains("Coroutine couldn't be started because the game object 'Host' is inactive"));
}

}  // namespace
