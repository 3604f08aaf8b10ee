// The advertising-identifier plugin. It answers each call later, on the main thread, by
// an engine message to the scene object named in the call: SubmitGaid(id) or
// SubmitGaidError(message); SubmitAppSetId(id) or SubmitAppSetIdError(message).
#pragma once

#include <memory>
#include <string>

namespace platform {

class IAdvertisingIdPlugin {
public:
    virtual ~IAdvertisingIdPlugin() = default;
    static std::unique_ptr<IAdvertisingIdPlugin> CreateLocal();

    virtual void GetGaid(const std::string& receiverObjectName) = 0;
    virtual void GetAppSetId(const std::string& receiverObjectName) = 0;
};

}  // namespace platform
