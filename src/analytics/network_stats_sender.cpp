#include "analytics/network_stats_sender.h"

namespace analytics {

NetworkStatsSender* NetworkStatsSender::instance() {
    static NetworkStatsSender sender;
    return &sender;
}

}  // namespace analytics
