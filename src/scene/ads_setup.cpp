#include "scene/ads_setup.h"

#include <memory>

#include "ads/ad_networks_manager.h"
#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "scene/ads_records.h"

namespace scene {
namespace {

// No identifier holds another, so the SDK's substring match never gives one unit another's
// events; their first two and last two characters differ, so their daily counters are
// saved under different keys.
constexpr const char* kBannerId = "ba5e0c1d2e3f40b1";
constexpr const char* kInterstitialId = "1e5e0c1d2e3f4011";
constexpr const char* kRewardedId = "4e5e0c1d2e3f4042";

}  // namespace

void BuildAdsManager() {
    if (engine::FindObjectOfType<ads::AdNetworksManager>(true))
        return;
    engine::GameObject& holder = engine::GameObject::Create("AdNetworksManager");
    engine::DontDestroyOnLoad(holder);
    // Set up before it awakes: the consent flow starts the SDK, the initializer chain
    // calls Initialize.
    holder.SetActive(false);
    auto& manager = holder.AddComponent<ads::AdNetworksManager>();
    manager.autoInitialize = false;
    manager.settingsDefault = MakeAdsSettings({kBannerId, kInterstitialId, kRewardedId});
    holder.SetActive(true);
}

}  // namespace scene
