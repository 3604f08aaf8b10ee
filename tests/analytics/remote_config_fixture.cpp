#include "remote_config_fixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "platform/platform.h"
#include "platform/service.h"

namespace spindrop::test {

void RemoteConfigTest::SetUp() {
    PlatformTest::SetUp();
    platform::ResetAll();
    static int made = 0;
    // The process id keeps test processes running side by side apart, and the counter separates
    // tests within one process.
    folder = std::filesystem::temp_directory_path() /
             ("spindrop-remote-" + std::to_string(getpid()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(folder);
}

void RemoteConfigTest::TearDown() {
    FlushWorkers();
    platform::ResetAll();
    std::filesystem::remove_all(folder);
    PlatformTest::TearDown();
}

analytics::FirebaseRemoteConfigController& RemoteConfigTest::StartController(
    std::vector<analytics::FirebaseRemoteDefaultData> defaults,
    std::vector<analytics::OnInitAction> actions) {
    auto& controller = engine::GameObject::Create("FirebaseRemoteConfigController")
                           .AddComponent<analytics::FirebaseRemoteConfigController>();
    controller.defaultData = std::move(defaults);
    controller.onUpdatedAct = std::move(actions);
    controller._isLog = true;
    return controller;
}

analytics::FirebaseInitializer& RemoteConfigTest::Initializer() {
    return *analytics::FirebaseInitializer::instance();
}

void RemoteConfigTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        FlushWorkers();
    }
}

void RemoteConfigTest::StepUntilUpdated(double seconds) {
    auto* controller = analytics::FirebaseRemoteConfigController::instance();
    // The default 3 seconds allows at most 180 frames; an update ends the loop sooner.
    for (int frame = 0; frame < int(seconds * 60) && !controller->isUpdated(); ++frame)
        Step();
    Step();  // WaitInit delivers on the frame after the flag
}

void RemoteConfigTest::FlushWorkers() {
    platform::FlushFirebaseWorkers();
}

std::string RemoteConfigTest::RemoteFile(const std::string& text) {
    const auto path = folder / "remote.json";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace spindrop::test
