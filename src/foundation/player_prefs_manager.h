// The preference store with a fixed key prefix, for the SDK layer's own keys: the stored
// key is prefix + "_" + the caller's key ("__adnmc_keys" for "adnmc_keys"). The game's own
// saved keys do not go through here. Main thread only.
//
// Encodings: int, string and float natively; bool as the integer 1 or 0 (only 1 reads
// true); double as text in the invariant ("C") number format, shortest round-trip form;
// date-time as the decimal text of its tick count under the caller's key + "_dt".
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace foundation {

class PlayerPrefsManager {
public:
    static const std::string& prefix();
    // prefix + "_" + key.
    static std::string PrefixedKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetDouble(const std::string& key, double value);
    // The default when the stored text is not a number.
    static double GetDouble(const std::string& key, double defaultValue = 0.0);
    static void SetBool(const std::string& key, bool value);
    // True only when the stored integer is 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetDateTime(const std::string& key, const engine::DateTime& dt);
    // The stored tick count (kind unspecified), or `dtDefault` when there is none.
    // Throws FormatException when the stored text is not a tick count.
    static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& dtDefault);
    // As above with the current UTC time as the default.
    static engine::DateTime GetDateTime(const std::string& key);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void Save();
    // Does nothing: the SDK layer never clears the game's store.
    static void DeleteAll() {}
};

}  // namespace foundation
