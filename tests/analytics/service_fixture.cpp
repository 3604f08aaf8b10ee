/*
 * Prepares a fresh world for service tests and walks it through the stages that services wait for.
 * Waiting is done by running frames until a condition holds, with the Firebase workers drained
 * after each frame. Consent, Firebase readiness, remote values and the advertising id are each
 * brought about by a helper, and a test calls just those it needs. Analytics output is read back
 * from the file in the data folder.
 */
#include "analytics/service_fixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "analytics/firebase_initializer.h"
#include "analytics/firebase_remote_config_controller.h"
#include "consent/gaid_getter.h"
#include "consent/gdpr_consent.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/local_analytics.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"

namespace spindrop::test {

void ServiceTest::SetUp() {
    PlatformTest::SetUp();
    platform::ResetAll();
    dataFolder = std::filesystem::temp_directory_path() /
                 ("spindrop-service-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // StartOver() sets up again under the same process id and test name, so the path repeats;
    // clearing it keeps data of the earlier case out.
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    engine::Application::Configure({.identifier = kPackage,
                                    .companyName = "Spindrop Games",
                                    .version = "1.0",
                                    .persistentDataPath = dataFolder.string()});
    // Consent comes from the tests alone: the mediation SDK never answers on its own.
    Set("mediation.init_delay", "3600");
    Consent();
}

void ServiceTest::TearDown() {
    platform::FlushFirebaseWorkers();
    engine::World::Get().Reset();
    platform::ResetAll();
    engine::Application::Configure({});
    std::filesystem::remove_all(dataFolder);
    PlatformTest::TearDown();
}

void ServiceTest::StartOver() {
    TearDown();
    SetUp();
    // Cleared last, so lines logged during teardown and setup do not count towards the next case.
    log.Clear();
}

// The condition is checked before each frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts.
bool ServiceTest::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        Frames(1);
        platform::FlushFirebaseWorkers();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

consent::GDPRConsent& ServiceTest::Consent() {
    if (consent::GDPRConsent* gdpr = consent::GDPRConsent::instance())
        return *gdpr;
    return engine::GameObject::Create("GDPRConsent").AddComponent<consent::GDPRConsent>();
}

void ServiceTest::AnnounceAnalyticsConsent(bool isAnalytics) {
    Consent().submitUserConsentAnalytics(isAnalytics, false);
}

void ServiceTest::ReadyFirebase() {
    analytics::FirebaseInitializer* firebase = analytics::FirebaseInitializer::instance();
    // Starting from the current state covers the case where Firebase is already initialised and no
    // announcement may follow.
    bool announced = firebase->isFirebaseInitialized();
    const engine::EventToken token =
        firebase->onFirebaseInitialized().add([&] { announced = true; });
    ASSERT_TRUE(FramesUntil([&] { return announced; })) << "Firebase never became ready";
    firebase->onFirebaseInitialized().remove(token);
}

void ServiceTest::FetchRemoteConfig(const nlohmann::json& values) {
    const std::filesystem::path file = dataFolder / "remote_config.json";
    std::ofstream(file) << values.dump();
    // File and settings are in place before the controller is asked for and before Firebase
    // becomes ready, so the fetch finds them.
    Set("firebase.remote_config", file.string());
    Set("firebase.fetch_delay", "0");
    bool delivered = false;
    analytics::FirebaseRemoteConfigController::instance()->ExecuteWhenInited(
        [&] { delivered = true; });
    ReadyFirebase();
    ASSERT_TRUE(FramesUntil([&] { return delivered; })) << "no remote fetch";
}

void ServiceTest::SubmitGaid(const std::string& gaid) {
    consent::GDPRConsent& gdpr = Consent();
    // A consent the test has already given, even a refusal, is left as it stands.
    if (!gdpr.IsConsentAnalyticsSet())
        gdpr.submitUserConsentAnalytics(true, false);
    if (!gdpr.IsConsentAdsSet())
        gdpr.submitUserConsentAds(true, false);
    Set("adid.gaid", gaid);
    consent::GAIDGetter::instance()->SubmitGaid(gaid);
}

// Parses the file afresh on each call, one JSON document per line in written order. Without a file
// the result is empty; a line that is not valid JSON throws and fails the test.
std::vector<nlohmann::json> ServiceTest::AnalyticsEvents() const {
    std::vector<nlohmann::json> events;
    std::ifstream file(dataFolder / platform::kAnalyticsFileName);
    for (std::string line; std::getline(file, line);)
        events.push_back(nlohmann::json::parse(line));
    return events;
}

std::vector<std::string> ServiceTest::AnalyticsEventNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& event : AnalyticsEvents())
        names.push_back(event.at("event").get<std::string>());
    return names;
}

}  // namespace spindrop::test
