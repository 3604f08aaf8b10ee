// A stored settings record for one companion-app variant, named like its asset.
#pragma once

#include <memory>
#include <string>

#include "ads/ads_settings.h"

namespace ads {

struct AdnetworksSettingContainer {
    std::string name;
    std::shared_ptr<AdsSettings> settings;
};

}  // namespace ads
