// One show-interval delay: a local value of seconds that remote configuration may
// override once it has fetched.
#pragma once

#include <string>

namespace ads {

class RemoteInterval {
public:
    RemoteInterval(std::string remoteKeyDefault, bool isRemote, std::string remoteKeyCustom,
                   float delaySet);

    const std::string& remoteDelayKeyCurrent() const;
    // Seconds; the remote value only after the first fetch.
    float Delay() const;

    float delay;
    bool isRemote;
    std::string remoteKeyCustom;  // "" when none
    std::string remote_key_default;
};

}  // namespace ads
