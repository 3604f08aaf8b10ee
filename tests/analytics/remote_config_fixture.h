// Fresh stand-ins per test, the two Firebase managers made on demand, and frames stepped
// so that each ends with the SDK workers' deliveries done: a test sees the same order of
// threads and frames on every run.
#pragma once

#include <filesystem>
#include <string>

#include "analytics/firebase_initializer.h"
#include "analytics/firebase_remote_config_controller.h"
#include "platform/local_firebase.h"
#include "platform/platform_fixture.h"

namespace spindrop::test {

class RemoteConfigTest : public PlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The controller on an object of its own, started with these scene settings.
    analytics::FirebaseRemoteConfigController& StartController(
        std::vector<analytics::FirebaseRemoteDefaultData> defaults = {},
        std::vector<analytics::OnInitAction> actions = {});
    analytics::FirebaseInitializer& Initializer();

    // Frames of 1/60 s, each followed by waiting for the SDK workers.
    void Step(int frames = 1);
    void StepSeconds(double seconds) { Step(int(seconds * 60.0 + 0.5)); }
    // Steps until the controller's first fetch is delivered or `seconds` have passed.
    void StepUntilUpdated(double seconds = 3);

    // The SDK workers have delivered everything posted so far.
    void FlushWorkers();

    // A JSON file the fetch reads; returns its path.
    std::string RemoteFile(const std::string& text);

    std::filesystem::path folder;
};

}  // namespace spindrop::test
