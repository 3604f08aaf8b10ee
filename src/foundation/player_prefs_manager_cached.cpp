/*
 * Forwards to PlayerPrefsManager and answers repeated bool reads from an in-memory map. SetBool
 * and the first GetBool of a key fill the map, and a world reset empties it.
 */
#include "foundation/player_prefs_manager_cached.h"

#include <map>

#include "engine/core/world.h"
#include "foundation/player_prefs_manager.h"

namespace foundation {
namespace {

// _cacheBools: by the caller's key, without prefix.
std::map<std::string, bool>& CacheBools() {
    static std::map<std::string, bool> cache;
    // The initialiser of a static runs once, so the hook is added a single time however often the
    // map is requested.
    static const bool registered = [] {
        engine::World::AddResetHook([] { cache.clear(); });
        return true;
    }();
    (void)registered;
    return cache;
}

}  // namespace

void PlayerPrefsManagerCached::SetInt(const std::string& key, int value) {
    PlayerPrefsManager::SetInt(key, value);
}

int PlayerPrefsManagerCached::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefsManager::GetInt(key, defaultValue);
}

void PlayerPrefsManagerCached::SetBool(const std::string& key, bool value) {
    // Uses the same 1 or 0 encoding as PlayerPrefsManager::SetBool, so either class can read the
    // other's bools.
    PlayerPrefsManager::SetInt(key, value ? 1 : 0);
    CacheBools()[key] = value;
}

bool PlayerPrefsManagerCached::GetBool(const std::string& key, bool defaultValue) {
    auto& cache = CacheBools();
    auto found = cache.find(key);
    if (found == cache.end()) {
        // The default matters only on this first read, and its outcome is cached like a stored
        // value; a later call with another default still gets the cached one.
        found =
            cache.emplace(key, PlayerPrefsManager::GetInt(key, defaultValue ? 1 : 0) == 1).first;
    }
    return found->second;
}

bool PlayerPrefsManagerCached::HasKey(const std::string& key) {
    return PlayerPrefsManager::HasKey(key);
}

void PlayerPrefsManagerCached::DeleteKey(const std::string& key) {
    PlayerPrefsManager::DeleteKey(key);
}

void PlayerPrefsManagerCached::Save() {
    PlayerPrefsManager::Save();
}

}  // namespace foundation
