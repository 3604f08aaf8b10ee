// The Android vibrator: plain vibrations on every API level, and the haptic presets as
// amplitude-aware vibration effects above API level 25 (plain calls at 25 and below).
#pragma once

#include <vector>

#include "foundation/haptic_types.h"

namespace foundation {

class VibratorAndroid final : public IVibrator {
public:
    static constexpr int64_t LightDuration = 20;  // milliseconds
    static constexpr int64_t MediumDuration = 40;
    static constexpr int64_t HeavyDuration = 80;
    static constexpr int LightAmplitude = 40;  // of the Android range 1-255
    static constexpr int MediumAmplitude = 120;
    static constexpr int HeavyAmplitude = 255;

    // Off and on times in milliseconds, starting with an off time; one amplitude each.
    static const std::vector<int64_t> _successPattern;
    static const std::vector<int> _successPatternAmplitude;
    static const std::vector<int64_t> _warningPattern;
    static const std::vector<int> _warningPatternAmplitude;
    static const std::vector<int64_t> _failurePattern;
    static const std::vector<int> _failurePatternAmplitude;

    void Haptic(HapticTypes type) override;
    void Vibrate(int64_t duration) override;
    static void Cancel();

    // The API level, read once from the device's operating-system description: the
    // number in the three characters after its first "-". A description without one
    // is logged once and counts as level 0, so only plain vibrator calls are made.
    static int AndroidSDKVersion();

private:
    static void OneShot(int64_t milliseconds, int amplitude);
    static void Waveform(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                         int repeat);
};

}  // namespace foundation
