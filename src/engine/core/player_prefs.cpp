/*
 * Forwards every PlayerPrefs call to the one installed store and implements the in-memory map that
 * all stores share. A change updates the map and the process-wide change counter before it reaches
 * the Persist hook, so later reads see it even when the backing file does not take it. Reads look
 * only in the map and never touch the file.
 */
#include "engine/core/player_prefs.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/sqlite_prefs_store.h"

namespace engine {
namespace {

std::atomic<uint64_t> changes{0};

// The local static is built on first use, so a call made before any store is installed still finds
// one. It returns a reference to the pointer itself so UseStore can replace the store.
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

// A key saved with another type reads its default; said once per key, as it is read often.
void WarnTypeOnce(const std::string& key, const PrefValue& stored, const char* asked) {
    static std::mutex mutex;
    static std::set<std::string> warned;
    {
        std::lock_guard lock(mutex);
        if (!warned.insert(key).second)
            return;
    }
    // Logged after the lock is released, so the mutex guards only the set.
    Log::Warning("PlayerPrefs: \"" + key + "\" holds " + PrefTypeName(stored) + ", read as " +
                 asked + ": the default stands in");
}

// T must be exactly one of the variant's types, because nothing is converted: a key holding the
// int 3, read as a float with default 0.5, gives 0.5 and a warning.
template <class T>
T Read(const std::string& key, T defaultValue) {
    const PrefValue* v = Current()->Find(key);
    if (!v)
        return defaultValue;
    if (const T* typed = std::get_if<T>(v))
        return *typed;
    WarnTypeOnce(key, *v, PrefTypeName(PrefValue(std::in_place_type<T>)));
    return defaultValue;
}

}  // namespace

void PrefsStore::NoteChanged() {
    changes.fetch_add(1, std::memory_order_relaxed);
}

const PrefValue* PrefsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Set(const std::string& key, PrefValue value) {
    auto [it, inserted] = values_.insert_or_assign(key, std::move(value));
    NoteChanged();
    // `value` was moved into the map above, so the hook is given the map's copy.
    PersistSet(key, it->second);
}

void PrefsStore::Delete(const std::string& key) {
    NoteChanged();
    // With a complete map, a key that is absent there is absent from the file too, and the write
    // is skipped.
    if (values_.erase(key) > 0 || !holdsAll_)
        PersistDelete(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    NoteChanged();
    PersistDeleteAll();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Current()->Set(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Read<int>(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Current()->Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Read<float>(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Current()->Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Current()->Find(key) != nullptr;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Current()->Delete(key);
}
void PlayerPrefs::DeleteAll() {
    Current()->DeleteAll();
}
void PlayerPrefs::Save() {
    Current()->Flush();
}

// The new store is fully built before the assignment destroys the old one. It must not be null,
// since every call dereferences Current().
void PlayerPrefs::UseStore(std::unique_ptr<PrefsStore> store) {
    Current() = std::move(store);
    PrefsStore::NoteChanged();
}
void PlayerPrefs::UseMemoryStore() {
    UseStore(std::make_unique<MemoryPrefsStore>());
}
void PlayerPrefs::UseFile(const std::string& path) {
    UseStore(SqlitePrefsStore::Open(path));
}
PrefsStore& PlayerPrefs::store() {
    return *Current();
}
uint64_t PlayerPrefs::changeCount() {
    return changes.load(std::memory_order_relaxed);
}

const char* PrefTypeName(const PrefValue& value) {
    // The cases follow the order of types in PrefValue, so reordering the variant means changing
    // them too.
    switch (value.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

std::string PrefValueText(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value))
        return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char buffer[32];
        // Nine significant digits are enough to tell any two floats apart: 0.1f prints as
        // 0.100000001.
        std::snprintf(buffer, sizeof buffer, "%.9g", double(*f));
        return buffer;
    }
    return std::get<std::string>(value);
}

}  // namespace engine
