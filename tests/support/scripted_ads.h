// An ad controller the test scripts, registered as the game's main ad controller: it says
// whether a video or an interstitial is ready and holds each rewarded video's callback
// until the test finishes the video.
#pragma once

#include <vector>

#include "ads/iadnetworks_manager.h"
#include "engine/core/component.h"

namespace spindrop::test {

class ScriptedAds : public engine::Component, public ads::IAdnetworksManager {
public:
    bool videoReady = false;
    // From 0 on: readiness answers true that many more times, then false.
    int readyAnswers = -1;
    bool interstitialLoaded = false;
    int interstitials = 0;
    std::vector<ads::ActionBool> videos;  // callbacks of the videos shown, oldest first

    // The registered controller, or a new one on its own object kept across scene loads
    // and registered as AdNetworksManager::Current() in place of the scene's controller.
    static ScriptedAds& Register();
    // Ends the oldest video shown with `rewarded`; false when none is waiting.
    bool Finish(bool rewarded);

    engine::GameObject& gameObject() const override { return Component::gameObject(); }
    void HideBanner() override {}
    void ShowBanner(const std::string&, const std::string&, bool) override {}
    void ShowInterstitial(const std::string&) override { ++interstitials; }
    void ShowInterstitial(ads::Action, const std::string&) override { ++interstitials; }
    void ShowRewardedVideo(ads::ActionBool onRewardVideoWatched, const std::string&, bool,
                           const std::string&, ads::Action) override {
        videos.push_back(std::move(onRewardVideoWatched));
    }
    bool IsInterstitialLoaded(const std::string&) override { return interstitialLoaded; }
    bool IsRewardedVideoReady(const std::string&) override {
        if (readyAnswers < 0)
            return videoReady;
        return readyAnswers > 0 && readyAnswers-- > 0;
    }
    bool RewardedVideoLoaded(const std::string&) override { return videoReady; }
    ads::BannerAdUnit* GetBanner(const std::string&) override { return nullptr; }
    ads::InterstitialAdUnit* GetInterstitial(const std::string&) override { return nullptr; }
    ads::RewardedAdUnit* GetRewardedVideo(const std::string&) override { return nullptr; }
};

}  // namespace spindrop::test
