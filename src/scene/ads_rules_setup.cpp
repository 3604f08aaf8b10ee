#include "scene/ads_rules_setup.h"

#include <memory>

#include "ads/ad_networks_manager_cap.h"
#include "ads/adnetworks_initializers.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "scene/ads_records.h"

namespace scene {
namespace {

// Each record has identifiers of its own; the first two and last two characters differ
// between all of them, so neither the SDK's substring match nor the cap keys mix them.
constexpr AdIdentifiers kOsmerinIds{"b05e0c1d2e3f40b2", "105e0c1d2e3f4012", "405e0c1d2e3f4043"};
constexpr AdIdentifiers kPalominoIds{"b15e0c1d2e3f40b3", "115e0c1d2e3f4013", "415e0c1d2e3f4044"};
constexpr AdIdentifiers kBothIds{"b25e0c1d2e3f40b4", "125e0c1d2e3f4014", "425e0c1d2e3f4045"};

std::shared_ptr<ads::AdnetworksSettingContainer> Container(const char* name,
                                                           const AdIdentifiers& ids) {
    return std::make_shared<ads::AdnetworksSettingContainer>(
        ads::AdnetworksSettingContainer{name, MakeAdsSettings(ids)});
}

template <class T>
T& AddDormant(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    return object.AddComponent<T>();
}

}  // namespace

void BuildAdsRules() {
    if (engine::FindObjectOfType<ads::AdNetworksManagerCap>(true))
        return;
    auto& cap = AddDormant<ads::AdNetworksManagerCap>("AdNetworksManagerCap");
    cap.isMainAdsController = true;

    auto& vpn = AddDormant<ads::AdNetworksManagerVpnInitializer>("AdNetworksManagerVpnInitializer");
    vpn.isAutoInitOnConditions = true;
    auto& gdpr = AddDormant<ads::AdNetworksGDPRInitializer>("AdNetworksGDPRInitializer");
    auto& apps =
        AddDormant<ads::AdnetworksAppdependentInitializer>("AdnetworksAppdependentInitializer");
    apps._settingsOsmerin = Container(kSettingsOsmerinName, kOsmerinIds);
    apps._settingsPalomino = Container(kSettingsPalominoName, kPalominoIds);
    apps._settingsBoth = Container(kSettingsBothName, kBothIds);

    // The chain's links wake last first, so each finds the next at its creation.
    apps.gameObject().SetActive(true);
    gdpr.gameObject().SetActive(true);
    vpn.gameObject().SetActive(true);
    cap.gameObject().SetActive(true);
}

}  // namespace scene
