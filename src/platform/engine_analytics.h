// The engine's own analytics service: a switch for the service and one for the device
// statistics it gathers. The consent manager sets both to the player's answer.
#pragma once

#include <memory>

namespace platform {

class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;
    static std::unique_ptr<IEngineAnalytics> CreateLocal();

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void SetDeviceStatsEnabled(bool enabled) = 0;
    virtual bool deviceStatsEnabled() const = 0;
};

// Logs each change and keeps both flags; both start on, as the engine's service does.
class LocalEngineAnalytics final : public IEngineAnalytics {
public:
    void SetEnabled(bool enabled) override;
    bool enabled() const override { return enabled_; }
    void SetDeviceStatsEnabled(bool enabled) override;
    bool deviceStatsEnabled() const override { return deviceStats_; }

private:
    bool enabled_ = true;
    bool deviceStats_ = true;
};

}  // namespace platform
