#include "consent/vpn_checker_controller.h"

namespace consent {

VpnCheckerController* VpnCheckerController::instance() {
    static VpnCheckerController gate;
    return &gate;
}

}  // namespace consent
