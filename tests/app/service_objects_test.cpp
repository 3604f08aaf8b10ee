#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analytics/firebase_initializer.h"
#include "analytics/firebase_remote_config_controller.h"
#include "app/ui_presses.h"
#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "platform/local_firebase.h"
#include "platform/overlays/overlays.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "prompts/mobile_native_popups_controller.h"
#include "scene/scene_builder.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using analytics::FirebaseRemoteConfigController;
using prompts::MobileNativePopupsController;

// The authored scene through the real frame loop, as the player runs it.
class ServiceObjects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::ResetAll();
        // No tunnel, whatever the machine has: the VPN gate passes without its server.
        ASSERT_EQ(platform::Settings::Set("android.interfaces", "lo,eth0"), "");
        scene::RegisterScenes();
        platform::CreateOverlays();
        engine::SceneManager::LoadScene(0);
    }
    void TearDown() override {
        // Pending work is delivered while the objects that receive it still exist.
        FlushWorkers();
        // The world first: the ad manager's units unhook from the SDK as they go.
        engine::World::Get().Reset();
        platform::ResetAll();
        EngineTest::TearDown();
    }
    static void FlushWorkers() {
        // Flush is called on the local implementations, hence the casts from the service
        // interfaces.
        static_cast<platform::LocalFirebaseApp&>(platform::Service<platform::IFirebaseApp>::Get())
            .Flush();
        static_cast<platform::LocalRemoteConfig&>(platform::Service<platform::IRemoteConfig>::Get())
            .Flush();
    }
    // Frames until game time reaches `seconds`, each ending with the SDK workers' deliveries.
    void RunUntil(double seconds) {
        // The target is absolute game time, so callers that want a span add it to the current
        // time. A target already reached runs no frame.
        while (engine::Time::time() < seconds) {
            Frames(1);
            FlushWorkers();
        }
    }
};

TEST_F(ServiceObjects, FetchedFileReachesTheGameAndTheManagersSurviveReloads) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("spindrop-remote-e2e-" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << R"({"difficulty_grow_per_level_min": "0.06"})";
    // Set before the first frame, so the file is in place when the scene's objects start.
    ASSERT_EQ(platform::Settings::Set("firebase.remote_config", file.string()), "");
    Frames(1);
    auto* controller = FirebaseRemoteConfigController::instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameObject().name, "FirebaseRemoteConfigController");
    int updates = 0;
    // Subscribed before the reload: the count reaches 1 only if this same controller lives on and
    // gets the result once.
    controller->onUpdated.add([&] { ++updates; });

    engine::SceneManager::LoadScene(0);  // a reload before the fetch ends
    RunUntil(3);
    EXPECT_EQ(updates, 1);
    // The fallback 0.04 differs from the file's 0.06, so a value that never arrived cannot pass.
    EXPECT_FLOAT_EQ(controller->GetValue<float>("difficulty_grow_per_level_min", 0.04f), 0.06f);
    EXPECT_EQ(FirebaseRemoteConfigController::instance(), controller);
    // The second load builds the scene again, and its duplicates of the managers must be gone by
    // now.
    EXPECT_EQ(engine::FindObjectsOfType<FirebaseRemoteConfigController>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<analytics::FirebaseInitializer>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<MobileNativePopupsController>().size(), 1u);
    std::filesystem::remove(file);
}

TEST_F(ServiceObjects, TapsOnTheDialogAnswerItThroughTheEngineInput) {
    Frames(1);
    int actions = 0, dismissals = 0;
    auto* popups = MobileNativePopupsController::instance();
    const auto show = [&] {
        popups->ShowMessage(
            "Ads", "Ads are not ready. Please wait and try again.", "OK", [&] { ++actions; },
            [&] { ++dismissals; });
    };
    // A tap two frames on, as --press NAME@FRAME gives it.
    const auto tapSoon = [](const char* name) {
        // The caller holds the returned object while frames run, since the presses belong to it.
        return std::make_unique<app::UiPresses>(
            std::vector<app::UiPress>{{name, int(engine::Time::frameCount()) + 2}});
    };

    show();
    auto tap = tapSoon("DialogButton0");
    RunUntil(engine::Time::time() + 0.1);
    EXPECT_EQ(actions, 1);
    // The action runs at the tap while the dialog still counts as showing; it is gone only after
    // the further 0.35 seconds.
    EXPECT_TRUE(MobileNativePopupsController::isShowingNow());
    RunUntil(engine::Time::time() + 0.35);
    EXPECT_FALSE(MobileNativePopupsController::isShowingNow());

    show();
    tap = tapSoon("DialogOutside");
    RunUntil(engine::Time::time() + 1);
    EXPECT_EQ(dismissals, 1);
    // Still 1 from the first dialog: a tap outside dismisses and does not count as the button.
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(MobileNativePopupsController::isShowingNow());
}

}  // namespace
}  // namespace spindrop::test
