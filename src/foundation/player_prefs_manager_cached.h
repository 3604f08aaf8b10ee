// The prefixed preference store for ints and bools, keeping every bool it has read or
// written in memory for the rest of the process (or until the world is reset). Deleting
// a key leaves its cached bool in place. Main thread only.
#pragma once

#include <string>

namespace foundation {

class PlayerPrefsManagerCached {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Writes 1 or 0, then caches the value.
    static void SetBool(const std::string& key, bool value);
    // The cached value; read from the store (only 1 is true) on the first request.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void Save();
    // Does nothing, like PlayerPrefsManager::DeleteAll.
    static void DeleteAll() {}
};

}  // namespace foundation
