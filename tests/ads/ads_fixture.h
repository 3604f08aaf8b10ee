// A fresh world with the local mediation SDK, an analytics recorder and a switchable
// network, plus the ad manager built the way the scene builds it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "platform/firebase.h"
#include "platform/local_mediation_sdk.h"
#include "platform/platform_fixture.h"

namespace spindrop::test {

inline constexpr const char* kBannerId = "ba5e0c1d2e3f40b1";
inline constexpr const char* kInterstitialId = "1e5e0c1d2e3f4011";
inline constexpr const char* kRewardedId = "4e5e0c1d2e3f4042";

struct LoggedEvent {
    std::string name;
    std::vector<platform::AnalyticsParameter> parameters;
};

class RecordingAnalytics final : public platform::IAnalytics {
public:
    explicit RecordingAnalytics(std::vector<LoggedEvent>* events) : events_(events) {}
    void LogEvent(const std::string& name,
                  const std::vector<platform::AnalyticsParameter>& parameters) override {
        events_->push_back({name, parameters});
    }

private:
    std::vector<LoggedEvent>* events_;
};

class AdsTest : public PlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The default units of the scene: a banner shown on load, an interstitial, a rewarded.
    static std::shared_ptr<ads::AdsSettings> DefaultSettings(bool bannerShowOnLoad = false);
    // A manager whose start-up calls are made, as the scene makes them.
    ads::AdNetworksManager& StartManager(std::shared_ptr<ads::AdsSettings> settings = nullptr);
    // A manager with nothing started yet.
    ads::AdNetworksManager& CreateManager();
    // Frames of 1/60 s, each followed by the SDK's delivery of what it raised.
    void Run(double seconds);
    void RunFrames(int frames);
    // Runs frames until `condition` holds, at most `maxSeconds` of them; false if it never did.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    // Runs until the manager is initialized and every unit of its settings is loaded.
    void RunUntilLoaded(ads::AdNetworksManager& manager);
    // Remote configuration serving the JSON object `json`; fetched (and onUpdated raised)
    // within the call unless `fetch` is false.
    void RemoteValues(const std::string& json, bool fetch = true);

    platform::LocalMediationSdk* sdk = nullptr;
    std::vector<LoggedEvent> analytics;
    std::atomic<bool> online{true};
    std::string remoteFile;
};

}  // namespace spindrop::test
