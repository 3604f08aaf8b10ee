// Haptic presets and the vibrator interface the `Vibration` singleton drives.
#pragma once

#include <cstdint>

namespace foundation {

enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Haptic(HapticTypes type) = 0;
    virtual void Vibrate(int64_t duration) = 0;  // milliseconds
};

// Vibrators of the other platforms; they do nothing in this build.
class VibratorDummy final : public IVibrator {
public:
    void Haptic(HapticTypes) override {}
    void Vibrate(int64_t) override {}
};

class VibratorIOS final : public IVibrator {
public:
    void Haptic(HapticTypes) override {}
    void Vibrate(int64_t) override {}
};

}  // namespace foundation
