// The engine's bridge to the Android runtime, as far as the game uses it: the package
// manager's launch intents, the vibrator and its effects, the device's description and
// its network interfaces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/network_interfaces.h"

namespace platform {

// An amplitude-aware vibration effect: one pulse, or a waveform of alternating off and
// on times (milliseconds, starting with an off time) with one amplitude (0-255) each.
struct VibrationEffect {
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;  // index to repeat from; -1 plays once

    static VibrationEffect OneShot(int64_t milliseconds, int amplitude) {
        return {{milliseconds}, {amplitude}, -1};
    }
    static VibrationEffect Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes,
                                    int repeat) {
        return {std::move(timings), std::move(amplitudes), repeat};
    }
};

class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    static std::unique_ptr<IAndroidBridge> CreateLocal();

    // The package manager: whether `package` has a launch intent, and starting it.
    virtual bool HasLaunchIntent(const std::string& package) = 0;
    virtual bool StartLaunchIntent(const std::string& package) = 0;

    // The system service "vibrator".
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void VibratePattern(const std::vector<int64_t>& pattern, int repeat) = 0;
    virtual void VibrateEffect(const VibrationEffect& effect) = 0;
    virtual void CancelVibration() = 0;

    virtual int ApiLevel() const = 0;
    // The device's operating-system description, e.g. "Android OS 11 / API-30 (...)".
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string Manufacturer() const = 0;

    virtual std::vector<engine::NetworkInterface> NetworkInterfaces() const = 0;
};

}  // namespace platform
