// The Android bridge on this machine: installed packages, device description and the
// interface list come from the `android.*` settings (the interface list from the real
// system when the setting is empty); vibrations are logged and the last
// kKeptVibrations kept for tests.
#pragma once

#include <string_view>

#include "platform/android_bridge.h"

namespace platform {

struct VibrationRecord {
    enum class Kind { Plain, Pattern, Effect, Cancel };
    Kind kind = Kind::Plain;
    VibrationEffect effect;  // the plain call's duration is its single timing
};

class LocalAndroidBridge final : public IAndroidBridge {
public:
    // A long session vibrates thousands of times; tests look only at the latest.
    static constexpr size_t kKeptVibrations = 64;

    // The kept records are made up front, so a vibration at each bounce allocates nothing.
    LocalAndroidBridge();

    bool HasLaunchIntent(const std::string& package) override;
    bool StartLaunchIntent(const std::string& package) override;

    void Vibrate(int64_t milliseconds) override;
    void VibratePattern(const std::vector<int64_t>& pattern, int repeat) override;
    void VibrateEffect(const VibrationEffect& effect) override;
    void CancelVibration() override;

    int ApiLevel() const override;
    std::string OperatingSystem() const override;
    std::string DeviceModel() const override;
    std::string Manufacturer() const override;
    std::vector<engine::NetworkInterface> NetworkInterfaces() const override;

    // Oldest first.
    const std::vector<VibrationRecord>& vibrations() const { return vibrations_; }
    const std::vector<std::string>& launched() const { return launched_; }

private:
    void Record(VibrationRecord record, const std::string& description);
    // The slot of the next record: a fresh one, or the oldest once kKeptVibrations are kept.
    VibrationRecord& NextRecord();
    static void LogVibration(std::string_view description, std::string_view unit = {});

    std::vector<VibrationRecord> vibrations_;
    std::vector<VibrationRecord> spare_;  // records not yet used, their lists reserved
    std::vector<std::string> launched_;
};

}  // namespace platform
