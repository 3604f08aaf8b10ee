// Frame-locked, a stand-in's worker runs what was posted at the next frame start while the
// frame thread waits, so callbacks land on a fixed frame, in posting order, still on the
// worker thread; free-running, it runs them as soon as it can.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "platform/detail/callback_thread.h"
#include "platform/local_mediation_sdk.h"
#include "platform_fixture.h"

namespace {

using platform::detail::CallbackThread;
using spindrop::test::CallbackRecord;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FrameLockedCallbacks : public spindrop::test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        CallbackThread::SetFrameLocked(true);
    }
    // Records the callback with the frame it ran in.
    std::function<void()> Note(std::string name) {
        return
            [this, name] { record.Add(name + "@" + std::to_string(engine::Time::frameCount())); };
    }

    CallbackRecord record;
};

TEST_F(FrameLockedCallbacks, RunAtTheNextFrameStartInPostingOrder) {
    CallbackThread thread;
    Frames(2);
    thread.Post(Note("a"));
    thread.Post([this, &thread] {
        record.Add("b@" + std::to_string(engine::Time::frameCount()));
        thread.Post(Note("posted by b"));
    });
    thread.Post(Note("c"));
    // Free, the worker would have run them by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_THAT(record.entries(), IsEmpty());
    Frames(1);
    EXPECT_THAT(record.entries(), ElementsAre("a@3", "b@3", "c@3"));
    Frames(1);
    EXPECT_THAT(record.entries(), ElementsAre("a@3", "b@3", "c@3", "posted by b@4"));
    EXPECT_THAT(record.threads(), Each(thread.id()));
    EXPECT_NE(thread.id(), std::this_thread::get_id());
}

TEST_F(FrameLockedCallbacks, FlushRunsWhatWasPostedNow) {
    CallbackThread thread;
    thread.Post(Note("a"));
    thread.Flush();
    EXPECT_THAT(record.entries(), ElementsAre("a@0"));
}

TEST_F(FrameLockedCallbacks, AStoppedThreadDropsItsQueueAndLeavesTheFrames) {
    auto thread = std::make_unique<CallbackThread>();
    thread->Post(Note("dropped"));
    thread->Stop();
    Frames(2);
    thread.reset();
    Frames(1);
    EXPECT_THAT(record.entries(), IsEmpty());
}

TEST_F(FrameLockedCallbacks, ThreadsMadeBeforeOrAfterAWorldResetRunFree) {
    CallbackThread::SetFrameLocked(false);
    CallbackThread before;
    CallbackThread::SetFrameLocked(true);
    engine::World::Get().Reset();
    CallbackThread after;
    before.Post(Note("before"));
    after.Post(Note("after"));
    // No frame and no flush: only a free worker gets to them.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (record.entries().size() < 2 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_THAT(record.entries(), ::testing::UnorderedElementsAre("before@0", "after@0"));
}

// Two runs of the same SDK calls give the same events on the same frames.
TEST_F(FrameLockedCallbacks, TheMediationSdksEventsLandOnTheSameFramesEachRun) {
    Set("mediation.init_delay", "0.1");
    Set("mediation.load_delay", "0.05");
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        engine::World::Get().Reset();
        CallbackThread::SetFrameLocked(true);
        record.Clear();
        platform::LocalMediationSdk sdk;
        sdk.events().sdkInitialized.add(
            [this](platform::SdkConfiguration) { Note("initialized")(); });
        sdk.events().interstitial.loaded.add(
            [this](std::string id, platform::AdInfo) { Note("loaded " + id)(); });
        sdk.events().rewarded.loaded.add(
            [this](std::string id, platform::AdInfo) { Note("loaded " + id)(); });
        sdk.InitializeSdk();
        Frames(1);
        sdk.LoadInterstitial("inter");
        sdk.LoadRewardedAd("rewarded");
        Frames(12);
        run = record.entries();
        EXPECT_THAT(record.threads(), Each(sdk.callbackThreadId()));
    }
    // A delay ends at a frame start (0.1 s: frame 6); its events land at the next one.
    EXPECT_THAT(runs[0], ElementsAre("loaded inter@5", "loaded rewarded@5", "initialized@7"));
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
