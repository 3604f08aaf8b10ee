#include "scene/ads_setup.h"

#include <memory>

#include "ads/ad_networks_manager.h"
#include "engine/core/objects.h"
#include "engine/core/scene.h"

namespace scene {
namespace {

// Identifiers differ in their first two and last two characters, so the SDK's substring
// match never gives one unit another's events.
constexpr const char* kBannerId = "ba5e0c1d2e3f40b1";
constexpr const char* kInterstitialId = "1e5e0c1d2e3f4011";
constexpr const char* kRewardedId = "4e5e0c1d2e3f4042";

std::shared_ptr<ads::AdsSettings> DefaultSettings() {
    auto banner = std::make_shared<ads::MaxAdsBannerUnit>("", kBannerId);
    banner->adPosition = ads::BannerAdUnit::Position::Bottom;
    banner->isShowOnLoad = true;
    return std::make_shared<ads::AdsSettings>(
        ads::AdUnitsBanners(std::move(banner)),
        ads::AdUnitsInterstitials(
            std::make_shared<ads::MaxAdsInterstitialAdUnit>("", kInterstitialId)),
        ads::AdUnitsRewardeds(std::make_shared<ads::MaxAdsRewardedAdUnit>("", kRewardedId)));
}

}  // namespace

void BuildAdsManager() {
    if (engine::FindObjectOfType<ads::AdNetworksManager>(true))
        return;
    engine::GameObject& holder = engine::GameObject::Create("AdNetworksManager");
    engine::DontDestroyOnLoad(holder);
    auto& manager = holder.AddComponent<ads::AdNetworksManager>();
    manager.autoInitialize = false;
    manager.settingsDefault = DefaultSettings();
    // The consent flow and the initializer chain make these calls once they exist.
    ads::AdNetworksManager::instance()->InitializeMaxSdk();
    ads::AdNetworksManager::instance()->Initialize(manager.settingsDefault, true);
}

}  // namespace scene
