// Interim VPN gate until the consent layer lands: play is always allowed.
#pragma once

namespace consent {

class VpnCheckerController {
public:
    static VpnCheckerController* instance();

    bool isTestPassed() const { return true; }
};

}  // namespace consent
