// Rewarded-video results may come from the ad layer's own thread or after a scene reload:
// they reach the game through the main-thread queue of the component that asked.
#pragma once

#include <functional>
#include <string>

#include "ads/iadnetworks_manager.h"
#include "engine/core/component.h"

namespace meta {

// A callback for ShowRewardedVideo that queues the result on the ComponentSync of
// `owner`'s object (added when missing); `deliver` then runs on the main thread. A result
// whose queue is gone before it runs is dropped with a log line naming `what`.
ads::ActionBool ResultOnMainThread(engine::Component& owner, const std::string& what,
                                   std::function<void(bool)> deliver);

}  // namespace meta
