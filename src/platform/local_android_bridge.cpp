#include "platform/local_android_bridge.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::array kSettings = {
    SettingEntry{"android.packages", SettingKind::List, "",
                 "installed packages that have a launch intent"},
    SettingEntry{"android.launch_fails", SettingKind::Bool, "false",
                 "starting a launch intent fails"},
    SettingEntry{"android.api_level", SettingKind::Count, "30", "the device's API level"},
    SettingEntry{"android.os", SettingKind::Text, "",
                 "operating-system description; empty: one built from the API level"},
    SettingEntry{"android.model", SettingKind::Text, "Local Device", "device model"},
    SettingEntry{"android.manufacturer", SettingKind::Text, "Spindrop", "device manufacturer"},
    SettingEntry{"android.interfaces", SettingKind::List, "",
                 "network interface names, e.g. lo,eth0,tun0; empty: the system's list"},
    SettingEntry{"android.offline", SettingKind::Bool, "false",
                 "the listed interfaces are reported down (no internet)"},
};

// Separates the numbers with commas, so 0, 100, 50 gives "0,100,50"; an empty list gives an empty
// text.
std::string Join(const std::vector<int64_t>& values) {
    std::string text;
    for (int64_t v : values)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

}  // namespace

std::span<const SettingEntry> AndroidSettings() {
    // The span points at a constant array with static lifetime, so callers may keep it.
    return kSettings;
}

std::unique_ptr<IAndroidBridge> IAndroidBridge::CreateLocal() {
    return std::make_unique<LocalAndroidBridge>();
}

bool LocalAndroidBridge::HasLaunchIntent(const std::string& package) {
    const auto packages = Settings::List("android.packages");
    return std::find(packages.begin(), packages.end(), package) != packages.end();
}

bool LocalAndroidBridge::StartLaunchIntent(const std::string& package) {
    // A package that isn't listed fails just like a launch the settings make fail, and neither is
    // added to launched_.
    if (!HasLaunchIntent(package) || Settings::Bool("android.launch_fails")) {
        engine::Log::Warning("Android: cannot launch " + package);
        return false;
    }
    launched_.push_back(package);
    engine::Log::Info("Android: launched " + package);
    return true;
}

LocalAndroidBridge::LocalAndroidBridge() {
    vibrations_.reserve(kKeptVibrations);
    spare_.resize(kKeptVibrations);
    for (VibrationRecord& record : spare_) {
        record.effect.timings.reserve(2);
        record.effect.amplitudes.reserve(2);
    }
}

VibrationRecord& LocalAndroidBridge::NextRecord() {
    if (vibrations_.size() == kKeptVibrations) {
        std::rotate(vibrations_.begin(), vibrations_.begin() + 1, vibrations_.end());
    } else if (!spare_.empty()) {
        vibrations_.push_back(std::move(spare_.back()));
        spare_.pop_back();
    } else {
        vibrations_.emplace_back();
    }
    return vibrations_.back();
}

void LocalAndroidBridge::LogVibration(std::string_view description, std::string_view unit) {
    thread_local std::string line;
    line.assign("Vibrator: ").append(description).append(unit);
    engine::Log::Info(line);
}

void LocalAndroidBridge::Record(VibrationRecord record, const std::string& description) {
    NextRecord() = std::move(record);
    LogVibration(description);
}

void LocalAndroidBridge::Vibrate(int64_t milliseconds) {
    VibrationRecord& record = NextRecord();
    record.kind = VibrationRecord::Kind::Plain;
    record.effect.timings.assign(1, milliseconds);
    record.effect.amplitudes.clear();
    record.effect.repeat = -1;
    LogVibration(std::to_string(milliseconds), " ms");
}

void LocalAndroidBridge::VibratePattern(const std::vector<int64_t>& pattern, int repeat) {
    Record({VibrationRecord::Kind::Pattern, {pattern, {}, repeat}},
           "pattern " + Join(pattern) + " repeat " + std::to_string(repeat));
}

void LocalAndroidBridge::VibrateEffect(const VibrationEffect& effect) {
    // Copied into 64-bit integers because Join takes only that element type; the record keeps the
    // effect as it was given.
    std::vector<int64_t> amplitudes(effect.amplitudes.begin(), effect.amplitudes.end());
    Record({VibrationRecord::Kind::Effect, effect}, "effect " + Join(effect.timings) +
                                                        " amplitudes " + Join(amplitudes) +
                                                        " repeat " + std::to_string(effect.repeat));
}

void LocalAndroidBridge::CancelVibration() {
    // Cancelling is recorded as an entry of its own and leaves the earlier ones in place, so the
    // list shows what was cancelled and when in the sequence.
    Record({VibrationRecord::Kind::Cancel, {}}, "cancel");
}

int LocalAndroidBridge::ApiLevel() const {
    return int(Settings::Int("android.api_level"));
}

std::string LocalAndroidBridge::OperatingSystem() const {
    const std::string configured = Settings::Text("android.os");
    if (!configured.empty())
        return configured;
    return "Android OS / API-" + std::to_string(ApiLevel()) + " (local stand-in)";
}

std::string LocalAndroidBridge::DeviceModel() const {
    return Settings::Text("android.model");
}

std::string LocalAndroidBridge::Manufacturer() const {
    return Settings::Text("android.manufacturer");
}

std::vector<engine::NetworkInterface> LocalAndroidBridge::NetworkInterfaces() const {
    const auto names = Settings::List("android.interfaces");
    if (names.empty())
        return engine::SystemNetworkInterfaces();
    const bool up = !Settings::Bool("android.offline");
    std::vector<engine::NetworkInterface> list;
    int host = 2;
    for (const std::string& name : names) {
        const bool loopback = name == "lo";
        list.push_back(
            {name, loopback ? "127.0.0.1" : "10.0.0." + std::to_string(host++), up, loopback});
    }
    return list;
}

}  // namespace platform
