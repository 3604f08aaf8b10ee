// The ad manager on its own persistent object, with the build's ad units.
#pragma once

namespace scene {

// Once per process: later scene loads find the manager already there.
void BuildAdsManager();

}  // namespace scene
