#include "consent/consent_fixture.h"

#include <chrono>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/objects.h"
#include "engine/core/world.h"
#include "engine/web/network_interfaces.h"
#include "platform/android_bridge.h"
#include "platform/local_mediation_sdk.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "scene/start_up_gate.h"

namespace spindrop::test {
namespace {

// Waits for what the mediation SDK's worker was handed so far.
void FlushSdk() {
    // The pointer cast gives null for another implementation, which then has nothing to flush.
    auto* sdk = dynamic_cast<platform::LocalMediationSdk*>(
        &platform::Service<platform::IMediationSdk>::Get());
    if (sdk)
        sdk->Flush();
}

}  // namespace

void ConsentTest::SetUp() {
    EngineTest::SetUp();
    platform::ResetAll();
    // Some tests call TearDown and SetUp again on one fixture, so settings of the earlier round
    // must not be replayed.
    settings_.clear();
    Set("android.interfaces", "lo,eth0");
    Set("mediation.init_delay", "0.1");
    Set("adid.delay", "0.1");
    engine::InstallReachability(
        [] { return platform::Service<platform::IAndroidBridge>::Get().NetworkInterfaces(); });
    engine::ApplicationInfo info;
    info.identifier = "com.spindrop.game";
    info.companyName = "Spindrop Games";
    info.version = "1.0";
    engine::Application::Configure(info);
}

void ConsentTest::TearDown() {
    platform::FlushFirebaseWorkers();
    engine::World::Get().Reset();
    platform::ResetAll();
    engine::InstallReachability();
    EngineTest::TearDown();
}

void ConsentTest::Set(const std::string& name, const std::string& value) {
    ASSERT_EQ(platform::Settings::Set(name, value), "");
    // Names may repeat. Relaunch replays them in order, so the latest value ends up in force.
    settings_.emplace_back(name, value);
}

void ConsentTest::Relaunch() {
    platform::FlushFirebaseWorkers();
    engine::World::Get().Reset();
    platform::ResetAll();
    for (const auto& [name, value] : settings_)
        ASSERT_EQ(platform::Settings::Set(name, value), "");
}

void ConsentTest::Seconds(double seconds) {
    // Adding a half rounds to the nearest frame: 0.1 s gives int(6.5), which is 6 frames.
    const int frames = int(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        FlushSdk();
    }
}

bool ConsentTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        Frames(1);
        FlushSdk();
        // The default 3000 frames are 50 game seconds but at least 6 real ones.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

void ConsentTest::BuildStartUpGate() {
    scene::BuildStartUpGate();
}

consent::GDPRConsent& ConsentTest::Consent() {
    return *consent::GDPRConsent::instance();
}

consent::VpnCheckerController& ConsentTest::Vpn() {
    return *consent::VpnCheckerController::instance();
}

platform::LocalNativeDialogs& ConsentTest::Dialogs() {
    return dynamic_cast<platform::LocalNativeDialogs&>(
        platform::Service<platform::INativeDialogs>::Get());
}

std::string ConsentTest::DialogMessage() {
    const auto pending = Dialogs().pending();
    return pending ? pending->message : std::string();
}

}  // namespace spindrop::test
