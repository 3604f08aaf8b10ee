// The knobs of every stand-in, by dotted name ("mediation.fill"), each with its default.
// Each stand-in declares its own table; the registry joins them into the one list the
// player's --help prints and its --stand-in NAME=VALUE flag sets. Safe from any thread:
// the stand-ins read their settings on their worker threads too.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The longest delay or duration a stand-in takes: an hour. A stand-in that waits longer
// only looks hung.
inline constexpr double kMaxSeconds = 3600.0;

// The kind declares the range a value must be in.
enum class SettingKind {
    Bool,
    Int,           // a whole number within 32 bits
    Count,         // a whole number within 32 bits, 0 or more
    Number,        // a finite number
    Seconds,       // a finite number from 0 to kMaxSeconds
    WholeSeconds,  // a whole number from 0 to kMaxSeconds
    Share,         // a number from 0 to 1
    Text,
    List,
    Choice,
};

struct SettingEntry {
    const char* name;
    SettingKind kind;
    const char* defaultValue;
    const char* help;
    const char* choices = "";  // for Choice: the allowed values, "|"-separated
};

class Settings {
public:
    // Every stand-in's table, in one list.
    static const std::vector<SettingEntry>& Table();

    // An error text, or "" when the value is valid for the setting.
    static std::string Check(std::string_view name, std::string_view value);
    // Check, then store; returns the error text of Check.
    static std::string Set(std::string_view name, std::string_view value);
    // "NAME=VALUE" as the player's flag takes it.
    static std::string SetAssignment(std::string_view assignment);
    static void ResetToDefaults();

    // Reads of a name missing from the table are programmer errors: logged, and the
    // empty value is answered.
    static std::string Text(std::string_view name);
    static bool Bool(std::string_view name);
    static long long Int(std::string_view name);
    static double Number(std::string_view name);
    static std::vector<std::string> List(std::string_view name);

    static void PrintTable(std::ostream& out);
};

// The per-stand-in tables the registry joins.
std::span<const SettingEntry> MediationSettings();
std::span<const SettingEntry> FirebaseSettings();
std::span<const SettingEntry> FacebookSettings();
std::span<const SettingEntry> ReviewSettings();
std::span<const SettingEntry> DialogSettings();
std::span<const SettingEntry> AdvertisingIdSettings();
std::span<const SettingEntry> AndroidSettings();
std::span<const SettingEntry> GameServicesSettings();
std::span<const SettingEntry> UrlOpenerSettings();

}  // namespace platform
