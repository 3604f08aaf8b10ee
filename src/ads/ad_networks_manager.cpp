#include "ads/ad_networks_manager.h"

#include "foundation/debug.h"
#include "platform/mediation_sdk.h"
#include "platform/service.h"

namespace ads {
namespace {

class NoAds final : public IAdnetworksManager {
public:
    void ShowInterstitial(const std::string&) override {}
    bool IsRewardedVideoReady(const std::string&) override { return false; }
    // No video: the reward is not earned.
    void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched, const std::string&, bool,
                           const std::string&, std::function<void()>) override {
        if (onRewardVideoWatched)
            onRewardVideoWatched(false);
    }
};

}  // namespace

IAdnetworksManager* AdNetworksManager::Current() {
    static NoAds none;
    return &none;
}

void AdNetworksManager::InitializeMaxSdk() {
    StartCoroutine(StartSdk());
}

void AdNetworksManager::Initialize(bool GDPRConsent) {
    foundation::Debug::Log(std::string("### [ADS]: INIT consent ") +
                           (GDPRConsent ? "True" : "False"));
    platform::Service<platform::IMediationSdk>::Get().SetHasUserConsent(GDPRConsent);
}

engine::Task AdNetworksManager::StartSdk() {
    for (int frame = 0; frame < 3; ++frame)
        co_await engine::NextFrame{};
    foundation::Debug::Log("### [ADS]: INIT max init sdk");
    auto& sdk = platform::Service<platform::IMediationSdk>::Get();
    sdk.InitializeSdk();
    co_await engine::WaitUntil{[&sdk] { return sdk.IsInitialized(); }};
    foundation::Debug::Log("### [ADS]: MAX Sdk INITED");
}

}  // namespace ads
