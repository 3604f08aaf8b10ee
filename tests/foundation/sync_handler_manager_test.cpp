/*
 * Checks how queued handlers reach the frame thread. The fixture puts a ComponentSync on a game
 * object, a worker thread hands handlers to its manager, and Frames then lets the queue advance.
 * Recording handlers append their names to one shared vector, which needs no lock because the
 * queueing thread has been joined before the frames run them. The last test leaves the engine out
 * and changes the callback list of a single handler from four threads at once.
 */
#include "foundation/sync_handler_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "foundation/component_sync.h"
#include "foundation/thread_id.h"
#include "support/engine_fixture.h"

namespace {

using foundation::ComponentSync;
using foundation::SyncEventArgs;
using foundation::SyncEventHandler;
using foundation::SyncHandler;

class SyncHandlerManagerTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sync = &engine::GameObject::Create("Sync").AddComponent<ComponentSync>();
        Frames(1);  // Start: the frame thread becomes the queue's main thread
    }

    // The lambda keeps its own copy of the name, so the handler outlives the argument, but it also
    // holds the fixture pointer and must not run after the test has ended.
    std::shared_ptr<SyncHandler> Recorder(const std::string& name, int priority) {
        SyncEventHandler<SyncEventArgs> callback(
            name, [this, name](const std::any&, SyncEventArgs&) { ran.push_back(name); });
        return std::make_shared<SyncHandler>(callback, SyncEventArgs(), priority);
    }

    // Queues from another thread, so nothing runs before the frames do.
    void QueueFromWorker(const std::vector<std::shared_ptr<SyncHandler>>& handlers) {
        // Joining here puts the whole list in the queue before the first frame, so priorities
        // compete with each other instead of being served one by one as they arrive.
        std::thread([&] {
            for (const auto& h : handlers)
                sync->syncHandlerManager()->SyncCallHandler(h);
        }).join();
    }

    ComponentSync* sync = nullptr;
    std::vector<std::string> ran;
};

TEST_F(SyncHandlerManagerTest, RunsByPriorityThenByArrival) {
    struct Case {
        std::vector<std::pair<std::string, int>> queued;
        std::vector<std::string> expected;
    };
    // A lower number runs first and equal numbers keep their arrival order: late 2, early 0, mid
    // 1, mid2 1 comes out as early, mid, mid2, late.
    const std::vector<Case> cases = {
        {{{"five", 5}, {"one", 1}}, {"one", "five"}},
        {{{"a", 3}, {"b", 3}, {"c", 3}}, {"a", "b", "c"}},
        {{{"late", 2}, {"early", 0}, {"mid", 1}, {"mid2", 1}}, {"early", "mid", "mid2", "late"}},
    };
    for (const Case& c : cases) {
        ran.clear();
        std::vector<std::shared_ptr<SyncHandler>> handlers;
        for (const auto& [name, priority] : c.queued)
            handlers.push_back(Recorder(name, priority));
        QueueFromWorker(handlers);
        // A handler takes one frame to run and another to leave the queue, so three handlers need
        // six frames before the count is back to zero.
        Frames(int(2 * c.queued.size()));
        EXPECT_EQ(ran, c.expected);
        EXPECT_EQ(sync->syncHandlerManager()->handlerCount(), 0);
    }
}

TEST_F(SyncHandlerManagerTest, RunsAtMostOneHandlerPerFrame) {
    QueueFromWorker({Recorder("a", 0), Recorder("b", 0), Recorder("c", 0)});
    Frames(1);
    EXPECT_EQ(ran.size(), 1u);
    Frames(1);  // the finished head leaves the queue
    EXPECT_EQ(ran.size(), 1u);
    Frames(1);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(SyncHandlerManagerTest, AThrowingHandlerIsLoggedAndTheQueueGoesOn) {
    auto thrower = std::make_shared<SyncHandler>(
        SyncEventHandler<SyncEventArgs>(
            "Thrower", [](const std::any&, SyncEventArgs&) { throw std::runtime_error("boom"); }),
        SyncEventArgs());
    QueueFromWorker({thrower, Recorder("after", 0)});
    // Four frames are two for each handler, so "after" is reached only if the throwing one leaves
    // the queue like any other.
    Frames(4);
    EXPECT_TRUE(thrower->completed);
    EXPECT_TRUE(log.Contains("[Thread Sync Call] :(0) call: Thrower Exception, message : boom"));
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

TEST_F(SyncHandlerManagerTest, AWorkerWaitsForItsHandlerToRunOnTheFrameThread) {
    int ranOn = 0;
    auto handler = std::make_shared<SyncHandler>(
        SyncEventHandler<SyncEventArgs>("Report",
                                        [&ranOn](const std::any&, SyncEventArgs& e) {
                                            ranOn = foundation::CurrentThreadId();
                                            EXPECT_EQ(std::any_cast<int>(e.Data), 42);
                                            // The test never sets this flag itself; building the
                                            // arguments from a message is enough to raise it.
                                            EXPECT_TRUE(e.ErrorFlag);
                                            EXPECT_EQ(e.ErrorMessage, "late");
                                        }),
        SyncEventArgs(std::string("late"), 42));
    std::atomic<bool> waited{false};
    std::thread worker([&] {
        EXPECT_TRUE(sync->syncHandlerManager()->SyncCallHandler(handler));
        waited = sync->syncHandlerManager()->SyncCallWait(*handler, 10'000);
    });
    // The handler runs only while frames advance, so joining the worker before this loop would
    // leave it waiting for a thread that is itself blocked.
    while (!handler->completed)
        Frames(1);
    worker.join();

    EXPECT_TRUE(waited);
    EXPECT_EQ(ranOn, foundation::CurrentThreadId());
    EXPECT_TRUE(log.Contains("[Thread Sync Call] : main thread " +
                             std::to_string(foundation::CurrentThreadId()) + ", current "));
}

TEST_F(SyncHandlerManagerTest, AMainThreadCallRunsAtOnceAndANullOneIsRefused) {
    EXPECT_FALSE(sync->syncHandlerManager()->SyncCallHandler(nullptr));
    // No frame passes before the next check, so the handler must have run inside this call.
    EXPECT_TRUE(sync->syncHandlerManager()->SyncCallHandler(Recorder("now", 0)));
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    EXPECT_TRUE(log.Contains("[Thread Sync Queue] :(0) call: now, priority : 0"));
}

TEST(SyncHandlerTest, CallbacksAddedAndRemovedFromManyThreadsAreAllKept) {
    std::atomic<int> calls{0};
    SyncHandler handler({}, SyncEventArgs());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                const uint64_t kept = handler.AddHandler(
                    {"kept", [&calls](const std::any&, SyncEventArgs&) { ++calls; }});
                const uint64_t dropped = handler.AddHandler({"dropped", nullptr});
                handler.RemoveHandler(dropped);
                (void)kept;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    handler.exe({});
    // Four threads keep 100 callbacks each. A lost addition, or a removal that hits the wrong
    // entry, would give fewer than 400.
    EXPECT_EQ(calls, 400);
}

}  // namespace
