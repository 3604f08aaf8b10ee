/*
 * Picks the delay of an interval from its local value or from remote configuration, asking again
 * at each call.
 */
#include "ads/remote_interval.h"

#include "ads/remote_number.h"
#include "analytics/firebase_remote_config_controller.h"

namespace ads {

RemoteInterval::RemoteInterval(std::string remoteKeyDefault, bool isRemoteSet,
                               std::string remoteKeyCustomSet, float delaySet)
    : delay(delaySet),
      isRemote(isRemoteSet),
      remoteKeyCustom(std::move(remoteKeyCustomSet)),
      remote_key_default(std::move(remoteKeyDefault)) {}

const std::string& RemoteInterval::remoteDelayKeyCurrent() const {
    // The custom key wins whenever it is set.
    return remoteKeyCustom.empty() ? remote_key_default : remoteKeyCustom;
}

float RemoteInterval::Delay() const {
    if (!isRemote)
        return delay;
    auto* remote = analytics::FirebaseRemoteConfigController::instance();
    if (!remote || !remote->isUpdated())
        return delay;
    // With a local delay of 60, a remote "45" gives 45; an absent key or a non-number gives 60.
    return RemoteFloat(remoteDelayKeyCurrent(), delay);
}

}  // namespace ads
