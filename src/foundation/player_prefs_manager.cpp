/*
 * Typed reads and writes are mapped onto engine::PlayerPrefs, with the prefix added at the last
 * step before the store. Ints, strings and floats go straight through. Doubles, bools and
 * date-times are converted first and then use this class's own string and int accessors, so their
 * keys are prefixed exactly once. Unreadable text is handled in two ways: a double falls back to
 * the caller's default, while a date-time throws. No setter calls Save.
 */
#include "foundation/player_prefs_manager.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/core/number_text.h"
#include "engine/core/player_prefs.h"
#include "foundation/format_exception.h"

namespace foundation {
namespace {

using engine::PlayerPrefs;
using engine::Trimmed;
using engine::WithoutPlus;

// The largest tick count a date-time holds: 9999-12-31 23:59:59.9999999.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

std::string FormatDouble(double value) {
    // The shortest form of a double takes at most 24 characters, so 64 cannot overflow and the
    // error code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// from_chars accepts neither leading spaces nor "+", so both are stripped first. The whole text
// must be consumed: "1.5x" stops at "x" and gives false, as does empty text.
bool ParseDouble(std::string_view text, double& value) {
    text = WithoutPlus(Trimmed(text));
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

int64_t ParseTicks(std::string_view stored) {
    const std::string_view text = WithoutPlus(Trimmed(stored));
    int64_t ticks = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw FormatException("not a date-time tick count: \"" + std::string(stored) + "\"");
    }
    // A number can fit int64_t and still lie outside the date-time range, so this is checked apart
    // from the parse.
    if (ticks < 0 || ticks > kMaxTicks) {
        throw FormatException("date-time tick count out of range: " + std::string(stored));
    }
    return ticks;
}

const std::string kDateTimeSuffix = "_dt";

}  // namespace

const std::string& PlayerPrefsManager::prefix() {
    static const std::string value = "_";
    return value;
}

std::string PlayerPrefsManager::PrefixedKey(const std::string& key) {
    return prefix() + "_" + key;
}

void PlayerPrefsManager::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(PrefixedKey(key), value);
}

int PlayerPrefsManager::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(PrefixedKey(key), defaultValue);
}

void PlayerPrefsManager::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(PrefixedKey(key), value);
}

std::string PlayerPrefsManager::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(PrefixedKey(key), defaultValue);
}

void PlayerPrefsManager::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(PrefixedKey(key), value);
}

float PlayerPrefsManager::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(PrefixedKey(key), defaultValue);
}

void PlayerPrefsManager::SetDouble(const std::string& key, double value) {
    SetString(key, FormatDouble(value));
}

double PlayerPrefsManager::GetDouble(const std::string& key, double defaultValue) {
    double value = 0;
    // A missing key takes the same path: the default is formatted, then parsed back to the same
    // value.
    return ParseDouble(GetString(key, FormatDouble(defaultValue)), value) ? value : defaultValue;
}

void PlayerPrefsManager::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsManager::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsManager::SetDateTime(const std::string& key, const engine::DateTime& dt) {
    // The suffix goes on before the prefix, so "seen" is stored as "__seen_dt". HasKey and
    // DeleteKey add no suffix, so callers must pass "seen_dt" to them.
    SetString(key + kDateTimeSuffix, std::to_string(dt.Ticks()));
}

engine::DateTime PlayerPrefsManager::GetDateTime(const std::string& key,
                                                 const engine::DateTime& dtDefault) {
    const std::string stored = key + kDateTimeSuffix;
    // Checked first because a missing key would otherwise read as empty text, which ParseTicks
    // rejects by throwing.
    if (!HasKey(stored))
        return dtDefault;
    return engine::DateTime(ParseTicks(GetString(stored)));
}

engine::DateTime PlayerPrefsManager::GetDateTime(const std::string& key) {
    // The default is not stored, so until a value is set each call returns a fresh current time.
    return GetDateTime(key, engine::DateTime::UtcNow());
}

bool PlayerPrefsManager::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(PrefixedKey(key));
}

void PlayerPrefsManager::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(PrefixedKey(key));
}

void PlayerPrefsManager::Save() {
    PlayerPrefs::Save();
}

}  // namespace foundation
