// Fresh engine, stand-ins and network list per test, with the frame loop, the mediation
// SDK's worker and the web worker stepped together, and the consent objects as the scene
// builds them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "consent/gdpr_consent.h"
#include "consent/vpn_checker_controller.h"
#include "platform/local_native_dialogs.h"
#include "support/engine_fixture.h"

namespace spindrop::test {

class ConsentTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Set(const std::string& name, const std::string& value);
    // A second launch: a fresh world and fresh stand-ins with the same settings, over the
    // same preference store.
    void Relaunch();
    // Frames of 1/60 s covering `seconds`; the SDK worker delivers after each frame.
    void Seconds(double seconds);
    // Steps frames until `done` holds, giving the web worker real time between frames;
    // false when it still does not hold after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000);

    // The scene's start-up gate: the consent manager, the VPN checker and the id getter.
    void BuildStartUpGate();
    consent::GDPRConsent& Consent();
    consent::VpnCheckerController& Vpn();
    platform::LocalNativeDialogs& Dialogs();

    // The dialog on screen, if any: its message.
    std::string DialogMessage();

private:
    std::vector<std::pair<std::string, std::string>> settings_;
};

}  // namespace spindrop::test
