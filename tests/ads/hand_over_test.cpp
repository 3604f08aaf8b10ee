/*
 * Checks how work queued through AllInOneMainThreadDispatcher, from the main thread or from
 * another one, comes to run inside engine frames. The first two tests feed the queue directly; the
 * later ones go through a manager, whose units change state once the SDK's events have been
 * drained. Queued work waits until a test advances frames, so the place of each RunFrames, Run or
 * RunUntilLoaded call decides what the expectations after it can see.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <thread>

#include "ads/all_in_one_main_thread_dispatcher.h"
#include "ads_fixture.h"
#include "engine/core/objects.h"
#include "platform/service.h"

namespace {

using ads::AdUnit;
using ads::AllInOneMainThreadDispatcher;
using Status = ads::AdUnit::LoadStatus;
using ::testing::ElementsAre;

class HandOverTest : public spindrop::test::AdsTest {};

TEST_F(HandOverTest, DrainRunsOldestFirstOutsideTheLockAndSurvivesAThrowingAction) {
    engine::GameObject::Create("Dispatcher").AddComponent<AllInOneMainThreadDispatcher>();
    std::vector<std::string> ran;
    // Both lambdas capture by reference, so the inner one refers to the test's own vector and
    // stays valid after the outer action is gone.
    AllInOneMainThreadDispatcher::Enqueue([&] {
        ran.push_back("first");
        // Enqueueing from inside the drain must not deadlock; it runs next frame.
        AllInOneMainThreadDispatcher::Enqueue([&] { ran.push_back("queued meanwhile"); });
    });
    // The throwing action sits between two good ones: "third" in the same frame proves that an
    // exception ends its own action and not the drain.
    AllInOneMainThreadDispatcher::Enqueue(
        std::function<void()>([] { throw std::runtime_error("boom"); }));
    AllInOneMainThreadDispatcher::Enqueue([&] { ran.push_back("third"); });

    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("first", "third"));
    EXPECT_TRUE(log.Contains("boom"));
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("first", "third", "queued meanwhile"));
}

TEST_F(HandOverTest, ActionsFromAnotherThreadRunOnTheMainThreadInArrivalOrder) {
    engine::GameObject::Create("Dispatcher").AddComponent<AllInOneMainThreadDispatcher>();
    const auto mainThread = std::this_thread::get_id();
    constexpr int kActions = 5000;
    std::vector<int> order;
    bool allOnMain = true;
    // The vector and the flag have no lock, because the actions touching them should run on this
    // thread, between the loop's own reads.
    std::thread producer([&] {
        for (int i = 0; i < kActions; ++i) {
            // The index is copied, since the producer's loop has moved on by the time the action
            // runs.
            AllInOneMainThreadDispatcher::Enqueue([&order, &allOnMain, mainThread, i] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                order.push_back(i);
            });
        }
    });
    // Frames run while the producer is still adding, so enqueueing and draining overlap. Joining
    // first would only test the drain of a finished queue.
    while (order.size() < size_t(kActions)) {
        RunFrames(1);
        if (order.size() < size_t(kActions))
            std::this_thread::yield();
    }
    producer.join();
    EXPECT_TRUE(allOnMain);
    for (int i = 0; i < kActions; ++i)
        ASSERT_EQ(order[size_t(i)], i);
}

// Records every state change of the three default units with the thread it ran on.
struct StatusRecord {
    std::vector<std::string> changes;
    std::vector<std::thread::id> threads;
    // The handler keeps a raw pointer to this record, so the record must stay in place while the
    // unit can still report. Both vectors grow by one entry per change.
    void Watch(AdUnit& unit, std::string tag) {
        unit.onStatusChanged.add([this, tag](Status status) {
            changes.push_back(tag + " " + ads::LoadStatusName(status));
            threads.push_back(std::this_thread::get_id());
        });
    }
};

TEST_F(HandOverTest, SdkEventsReachTheUnitsOnTheMainThreadInArrivalOrder) {
    auto settings = DefaultSettings();
    StatusRecord record;
    // Watching starts before the manager does; otherwise the first "loading" of each unit would be
    // missed.
    record.Watch(*settings->interstitialUnits().adUnit(), "inter");
    record.Watch(*settings->rewardedVideoUnits().adUnit(), "rew");
    ads::AdNetworksManager& manager = StartManager(settings);
    RunUntilLoaded(manager);
    manager.ShowInterstitial("");
    Run(3);

    // The rewarded unit starts loading second but finishes first, so the order comes from arrival,
    // not from the requests. After "none" the interstitial loads again by itself.
    EXPECT_THAT(record.changes,
                ElementsAre("inter loading", "rew loading", "rew loaded", "inter loaded",
                            "inter showing", "inter none", "inter loading", "inter loaded"));
    for (std::thread::id thread : record.threads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
        EXPECT_NE(thread, sdk->callbackThreadId());
    }
}

TEST_F(HandOverTest, AnEventForADisposedUnitIsDroppedAndLogged) {
    auto settings = DefaultSettings();
    ads::AdNetworksManager& manager = StartManager(settings);
    RunUntilLoaded(manager);
    ads::MaxAdsInterstitialAdUnit& unit = *settings->interstitialUnits().adUnit();
    manager.ShowInterstitial("");
    // Frames without a drain: the ad closes and its hidden event waits in the queue while
    // the unit is disposed.
    manager.mainThreadDispatcher().SetEnabled(false);
    while (sdk->showingAd())
        RunFrames(1);
    // The reset has to come before the dispatcher is enabled again, or the waiting event would
    // reach a live unit. The unit itself stays readable because the test's settings still hold it.
    manager.Reset();
    manager.mainThreadDispatcher().SetEnabled(true);
    RunFrames(2);
    EXPECT_TRUE(log.Contains("dropped: the unit is disposed"));
    EXPECT_EQ(unit.rawLoadStatus(), Status::showing);
}

TEST_F(HandOverTest, ThousandsOfLoadAndShowCyclesFromTheWorker) {
    Set("mediation.load_delay", "0");
    Set("mediation.ad_duration", "0");
    auto settings = DefaultSettings();
    ads::AdNetworksManager& manager = StartManager(settings);
    RunUntilLoaded(manager);
    ads::MaxAdsInterstitialAdUnit& inter = *settings->interstitialUnits().adUnit();
    ads::MaxAdsRewardedAdUnit& rewarded = *settings->rewardedVideoUnits().adUnit();
    int rewards = 0;
    constexpr int kCycles = 1500;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        // The wait is capped at 60 frames, so a stuck unit fails with its cycle number instead of
        // hanging the test.
        for (int frame = 0; frame < 60 && !(inter.IsLoaded() && rewarded.IsLoaded()); ++frame)
            RunFrames(1);
        ASSERT_TRUE(inter.IsLoaded() && rewarded.IsLoaded()) << "cycle " << cycle;
        if (cycle % 2 == 0) {
            manager.ShowInterstitial("");
        } else {
            manager.ShowRewardedVideo([&rewards](bool ok) { rewards += ok ? 1 : 0; }, "", false, "",
                                      nullptr);
        }
        for (int frame = 0; frame < 60 && (inter.loadStatus() == Status::showing ||
                                           rewarded.loadStatus() == Status::showing);
             ++frame) {
            RunFrames(1);
        }
    }
    RunFrames(10);
    // Even cycles 0 to 1498 show the interstitial and odd ones 1 to 1499 the rewarded video, which
    // makes 1500 / 2 = 750 of each.
    EXPECT_EQ(inter.counterShow, kCycles / 2);
    EXPECT_EQ(rewarded.counterShow, kCycles / 2);
    EXPECT_EQ(rewards, kCycles / 2);
}

TEST_F(HandOverTest, TheLayerOutlivesAnSdkDroppedBeforeIt) {
    auto settings = DefaultSettings(true);
    ads::AdNetworksManager& manager = StartManager(settings);
    RunUntilLoaded(manager);
    const uint64_t dropped = platform::Service<platform::IMediationSdk>::generation();
    platform::Service<platform::IMediationSdk>::Reset();
    sdk = nullptr;
    engine::DestroyImmediate(manager.gameObject());
    // The one step belongs to the Reset above; a service created again during the disposal would
    // move the number further.
    EXPECT_EQ(platform::Service<platform::IMediationSdk>::generation(), dropped + 1)
        << "no new SDK was made to take the disposal";
}

}  // namespace
