// Fresh engine, stand-ins and a data folder per test, with the steps the service layer
// waits for: analytics consent, Firebase readiness, a remote-config fetch, the
// advertising id. Shared by the analytics and prompts tests.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/platform_fixture.h"

namespace spindrop::test {

class ServiceTest : public PlatformTest {
protected:
    static constexpr const char* kPackage = "com.spindrop.game";

    void SetUp() override;
    void TearDown() override;

    // The next case of a table starts from a fresh world, store and log.
    void StartOver();
    // Frames of 1/60 s until `done` holds, each followed by the Firebase workers'
    // deliveries and a millisecond of real time for the web worker; false when it never
    // did.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000);

    void AnnounceAnalyticsConsent(bool isAnalytics);
    void ReadyFirebase();
    // Serves `values` as the remote configuration and waits until the fetch is delivered
    // (onUpdated raised).
    void FetchRemoteConfig(const nlohmann::json& values);
    // The advertising id arrives; it is usable once consent is known, so analytics
    // consent is granted first unless the test announced it.
    void SubmitGaid(const std::string& gaid);

    // The lines of analytics.jsonl in the data folder.
    std::vector<nlohmann::json> AnalyticsEvents() const;
    std::vector<std::string> AnalyticsEventNames() const;

    std::filesystem::path dataFolder;
};

}  // namespace spindrop::test
