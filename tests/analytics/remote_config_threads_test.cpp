#include <gtest/gtest.h>

#include "remote_config_fixture.h"

namespace spindrop::test {
namespace {

class RemoteConfigThreads : public RemoteConfigTest {};

// The main thread registers and reads defaults while the SDK's worker registers the
// scene's: every key from both sides ends up in the SDK's set, none is lost to a race.
TEST_F(RemoteConfigThreads, MainThreadDefaultsAndReadsWhileTheWorkerRegisters) {
    Set("firebase.dependency_delay", "0");
    std::vector<analytics::FirebaseRemoteDefaultData> scene;
    for (int i = 0; i < 100; ++i)
        scene.push_back({"scene_" + std::to_string(i), std::to_string(i)});
    auto& controller = StartController(scene);

    int added = 0;
    for (int frame = 0; frame < 600 && !controller.isUpdated(); ++frame) {
        Frames(1);  // the workers run on while this thread goes on
        for (int i = 0; i < 5; ++i, ++added) {
            controller.AddDefault("main_" + std::to_string(added), std::to_string(added));
            controller.GetValue<int>("scene_" + std::to_string(i), -1);
        }
    }
    FlushWorkers();
    ASSERT_TRUE(controller.isUpdated());
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(controller.GetValue<int>("scene_" + std::to_string(i), -1), i);
    for (int i = 0; i < added; ++i)
        ASSERT_EQ(controller.GetValue<int>("main_" + std::to_string(i), -1), i);
}

}  // namespace
}  // namespace spindrop::test
