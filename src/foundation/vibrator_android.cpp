/*
 * Turns haptic presets into one pulse or a timed pattern and sends them through the Android
 * bridge. Both paths first ask for the API level, which is parsed from the system description on
 * first need and then cached. From level 26 on the bridge gets an effect with amplitudes; below
 * that the same timings go out as a plain vibration and the amplitudes are dropped.
 */
#include "foundation/vibrator_android.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "foundation/debug.h"
#include "platform/android_bridge.h"
#include "platform/service.h"

namespace foundation {
namespace {

constexpr int kFirstAmplitudeApiLevel = 26;

// The reset hook puts the cache back to -1, so the next caller reads the description again. A
// static initialiser registers that hook, once however often this function runs.
int& SdkVersion() {
    static int version = -1;  // not yet read
    static const bool resetRegistered = [] {
        engine::World::AddResetHook([] { version = -1; });
        return true;
    }();
    (void)resetRegistered;
    return version;
}

platform::IAndroidBridge& Bridge() {
    return platform::Service<platform::IAndroidBridge>::Get();
}

// Takes three characters after the first dash, trims blanks and requires the rest to be wholly a
// number: "API-30 (" gives "30 " and then 30, while "API-30;" gives "30;" and no level.
std::optional<int> ParseApiLevel(const std::string& description) {
    const size_t dash = description.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    std::string digits = description.substr(dash + 1, 3);
    const size_t first = digits.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    digits = digits.substr(first, digits.find_last_not_of(" \t") - first + 1);
    int level = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return level;
}

}  // namespace

// Times and amplitudes pair up by index: no delay, 20 ms at 40, 20 ms of rest, then 80 ms at 255.
// Both lists of a preset must keep the same length.
const std::vector<int64_t> VibratorAndroid::_successPattern = {0, 20, 20, 80};
const std::vector<int> VibratorAndroid::_successPatternAmplitude = {0, 40, 0, 255};
const std::vector<int64_t> VibratorAndroid::_warningPattern = {0, 80, 20, 40};
const std::vector<int> VibratorAndroid::_warningPatternAmplitude = {0, 255, 0, 120};
const std::vector<int64_t> VibratorAndroid::_failurePattern = {0, 40, 20, 40, 20, 80, 20, 20};
const std::vector<int> VibratorAndroid::_failurePatternAmplitude = {0, 120, 0, 120, 0, 255, 0, 40};

int VibratorAndroid::AndroidSDKVersion() {
    int& version = SdkVersion();
    if (version >= 0)
        return version;
    const std::string description = Bridge().OperatingSystem();
    if (const auto level = ParseApiLevel(description)) {
        version = *level;
    } else {
        Debug::LogError("VibratorAndroid: no API level in the system description '" + description +
                        "'; using plain vibrations");
        // Zero counts as read, so a description that fails to parse is not parsed again until the
        // cache is reset.
        version = 0;
    }
    return version;
}

void VibratorAndroid::Haptic(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
        case HapticTypes::LightImpact:
            OneShot(LightDuration, LightAmplitude);
            break;
        case HapticTypes::MediumImpact:
            OneShot(MediumDuration, MediumAmplitude);
            break;
        case HapticTypes::HeavyImpact:
            OneShot(HeavyDuration, HeavyAmplitude);
            break;
        case HapticTypes::Success:
            Waveform(_successPattern, _successPatternAmplitude, -1);
            break;
        case HapticTypes::Warning:
            Waveform(_warningPattern, _warningPatternAmplitude, -1);
            break;
        case HapticTypes::Failure:
            Waveform(_failurePattern, _failurePatternAmplitude, -1);
            break;
    }
}

// Needs no API level, since only a length is sent.
void VibratorAndroid::Vibrate(int64_t duration) {
    Bridge().Vibrate(duration);
}

void VibratorAndroid::Cancel() {
    Bridge().CancelVibration();
}

void VibratorAndroid::OneShot(int64_t milliseconds, int amplitude) {
    if (AndroidSDKVersion() < kFirstAmplitudeApiLevel) {
        Bridge().Vibrate(milliseconds);
    } else {
        Bridge().VibrateEffect(platform::VibrationEffect::OneShot(milliseconds, amplitude));
    }
}

void VibratorAndroid::Waveform(const std::vector<int64_t>& pattern,
                               const std::vector<int>& amplitudes, int repeat) {
    if (AndroidSDKVersion() < kFirstAmplitudeApiLevel) {
        Bridge().VibratePattern(pattern, repeat);
    } else {
        Bridge().VibrateEffect(platform::VibrationEffect::Waveform(pattern, amplitudes, repeat));
    }
}

}  // namespace foundation
