// The plugin on this machine: answers with the identifiers of the `adid.*` settings
// after `adid.delay`, failing the first calls as often as the settings say.
#pragma once

#include "platform/advertising_id_plugin.h"
#include "platform/detail/frame_timers.h"

namespace platform {

class LocalAdvertisingIdPlugin final : public IAdvertisingIdPlugin {
public:
    void GetGaid(const std::string& receiverObjectName) override;
    void GetAppSetId(const std::string& receiverObjectName) override;

    int gaidCalls() const { return gaidCalls_; }

private:
    void Answer(const std::string& receiver, std::string method, std::string argument);

    int gaidCalls_ = 0;
    int appSetIdCalls_ = 0;
    detail::FrameTimers timers_;
};

}  // namespace platform
