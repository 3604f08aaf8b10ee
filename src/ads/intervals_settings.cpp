#include "ads/intervals_settings.h"

#include "ads/ad_networks_manager.h"
#include "engine/core/world.h"

namespace ads {
namespace {

bool& ShowedOnce() {
    static bool showed = [] {
        engine::World::AddResetHook([] { ShowedOnce() = false; });
        return false;
    }();
    return showed;
}

}  // namespace

void IntervalsSettings::SetAdsShowed() {
    AdNetworksManager::Log("###### SET ADS SHOWED");
    ShowedOnce() = true;
}

bool IntervalsSettings::isShowedOnce() {
    return ShowedOnce();
}

}  // namespace ads
