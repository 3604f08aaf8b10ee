/*
 * Checks that the world stops while an interstitial is up and picks up again afterwards. A
 * component counts its own updates and records the focus and pause notices it gets; the test notes
 * the count once the world is suspended, queues an action, runs frames until the suspension ends
 * and compares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/all_in_one_main_thread_dispatcher.h"
#include "ads_fixture.h"
#include "engine/core/world.h"
#include "platform/overlays/overlays.h"

namespace {

using Status = ads::AdUnit::LoadStatus;

class GameStandIn : public engine::Component {
public:
    int updates = 0;
    std::vector<std::string> notes;
    void Update() override { ++updates; }
    void OnApplicationFocus(bool focused) override { notes.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { notes.push_back(paused ? "pause" : "resume"); }
};

class PauseTest : public spindrop::test::AdsTest {};

TEST_F(PauseTest, NothingOfTheGameRunsBehindAFullScreenAdAndTheQueueWaits) {
    platform::CreateOverlays();
    auto settings = DefaultSettings(true);
    ads::AdNetworksManager& manager = StartManager(settings);
    auto& game = engine::GameObject::Create("Game").AddComponent<GameStandIn>();
    RunUntilLoaded(manager);
    ASSERT_TRUE(RunUntil([&] { return manager.IsBannerShowing(); }));
    EXPECT_TRUE(game.notes.empty()) << "a banner does not pause";

    bool closed = false;
    manager.ShowInterstitial([&closed] { closed = true; }, "");
    RunFrames(1);
    ASSERT_TRUE(engine::World::Get().suspended());
    // Read after the suspension took hold, since updates up to that point are allowed.
    const int updates = game.updates;
    bool drained = false;
    ads::AllInOneMainThreadDispatcher::Enqueue([&drained] { drained = true; });
    while (engine::World::Get().suspended())
        RunFrames(1);
    EXPECT_EQ(game.updates, updates);
    EXPECT_FALSE(drained);
    EXPECT_THAT(game.notes, ::testing::ElementsAre("blur", "pause", "resume", "focus"));

    // The queued action had to wait out the ad; it must have run by the time the close callback is
    // seen.
    ASSERT_TRUE(RunUntil([&] { return closed; }, 1));
    EXPECT_TRUE(drained);
    EXPECT_NE(settings->interstitialUnits().adUnit()->rawLoadStatus(), Status::showing);
}

}  // namespace
