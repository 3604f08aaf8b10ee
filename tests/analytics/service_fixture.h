// Fresh engine, stand-ins and a data folder per test, with the steps the service layer
// waits for: analytics consent, Firebase readiness, a remote-config fetch, the
// advertising id. Shared by the analytics and prompts tests.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "consent/gdpr_consent.h"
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

    // The consent manager, made when the scene has none (as after a relaunch).
    consent::GDPRConsent& Consent();
    void AnnounceAnalyticsConsent(bool isAnalytics);
    void ReadyFirebase();
    // Serves `values` as the remote configuration and waits until the fetch is delivered
    // (onUpdated raised).
    void FetchRemoteConfig(const nlohmann::json& values);
    // The advertising id arrives; it is usable once both consents are known, so each is
    // granted first unless the test announced it.
    void SubmitGaid(const std::string& gaid);

    // The lines of analytics.jsonl in the data folder.
    std::vector<nlohmann::json> AnalyticsEvents() const;
    std::vector<std::string> AnalyticsEventNames() const;

    std::filesystem::path dataFolder;
};

}  // namespace spindrop::test
