// The frame in which the advertising id becomes usable after a long gated wait: 36,000
// frames (10 minutes) with the consent dialog unanswered and the VPN gate checking every
// frame, then the answer. Goal: that frame costs within 2x an ordinary gated frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "consent/gaid_getter.h"
#include "consent/gdpr_consent.h"
#include "consent/gdpr_panel.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"
#include "engine/web/network_interfaces.h"
#include "platform/android_bridge.h"
#include "platform/local_mediation_sdk.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "scene/start_up_gate.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGatedFrames = 36000;

// Runs one frame and returns its wall time. When the mediation service is the local one, its Flush
// is timed as part of the frame; with another implementation the cast gives null and only the tick
// is measured.
double TickMicroseconds() {
    const auto start = std::chrono::steady_clock::now();
    engine::World::Get().Tick(kFrame);
    if (auto* sdk = dynamic_cast<platform::LocalMediationSdk*>(
            &platform::Service<platform::IMediationSdk>::Get()))
        sdk->Flush();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// Resets the world and platform first, then applies the settings, so they are in place before the
// gate is built. The memory store keeps preferences off the disk.
void Gate() {
    engine::World::Get().Reset();
    platform::ResetAll();
    engine::PlayerPrefs::UseMemoryStore();
    platform::Settings::Set("mediation.consent", "applies");
    platform::Settings::Set("android.interfaces", "lo,eth0");
    // The service is looked up on every call, so the check uses whichever bridge is installed at
    // that moment.
    engine::InstallReachability(
        [] { return platform::Service<platform::IAndroidBridge>::Get().NetworkInterfaces(); });
    scene::BuildStartUpGate();
    // Refused at once: the dialog shows the built-in texts without the network.
    consent::GDPRConsent::instance()->consentBaseSecondary = "http://consent.spindrop.example";
}

void BM_IdUsableAfterLongGate(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    double ordinary = 0, usable = 0;
    for (auto _ : state) {
        Gate();
        std::vector<double> frames;
        for (int i = 0; i < kGatedFrames; ++i) {
            const double us = TickMicroseconds();
            // Keeps only the last 600 frames, the final 10 seconds of the wait, so start-up does
            // not affect the ordinary figure.
            if (i >= kGatedFrames - 600)
                frames.push_back(us);
        }
        // Only the middle element has to be in place for a median, so a full sort is not needed.
        std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
        ordinary = frames[frames.size() / 2];
        consent::GDPRConsent::instance()
            ->gameObject()
            .GetComponentInChildren<consent::GDPRPanel>(true)
            ->Accept();
        usable = 0;
        // Each tick overwrites `usable`, so when the id becomes set the value left is the time of
        // that very frame. The wait is limited to 60 frames.
        for (int i = 0; i < 60 && !consent::GAIDGetter::isGaidSet(); ++i)
            usable = TickMicroseconds();
        // Manual time is given in seconds: 250 microseconds become 0.00025.
        state.SetIterationTime(usable / 1e6);
    }
    state.counters["ordinary_us"] = ordinary;
    state.counters["usable_frame_us"] = usable;
    state.counters["ratio"] = ordinary > 0 ? usable / ordinary : 0;
    engine::World::Get().Reset();
    platform::ResetAll();
}
// Manual time reports the one frame of interest instead of the whole wait, and a single iteration
// already runs 36,000 gated frames.
BENCHMARK(BM_IdUsableAfterLongGate)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
