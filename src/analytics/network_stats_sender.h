// Interim progress-stats sender until the stats layer lands: reports go nowhere.
#pragma once

namespace analytics {

class NetworkStatsSender {
public:
    static NetworkStatsSender* instance();

    void SubmitScoreAmount(int /*score*/, int /*amount*/, bool /*isNewRecord*/) {}
};

}  // namespace analytics
