// The preference store: typed values (int, float, string) under string keys, kept across
// launches. A read of another type than the one stored answers the default.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// Holds every value in memory; subclasses persist each change as it happens.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    const PrefValue* Find(const std::string& key) const;
    void Set(const std::string& key, PrefValue value);
    void Delete(const std::string& key);
    void DeleteAll();
    virtual void Flush() {}
    // Moves PlayerPrefs::changeCount(); Set, Delete and DeleteAll call it themselves.
    static void NoteChanged();
    const std::map<std::string, PrefValue>& values() const { return values_; }

protected:
    // Called after each change, so a store can persist it at once.
    virtual void PersistSet(const std::string& /*key*/, const PrefValue& /*value*/) {}
    virtual void PersistDelete(const std::string& /*key*/) {}
    virtual void PersistDeleteAll() {}
    std::map<std::string, PrefValue> values_;
    // False while values_ may lack keys the backing file holds (it could not be read), so a
    // delete of a key not in values_ still reaches the file.
    bool holdsAll_ = true;
};

// For tests and for a data folder that cannot be written.
class MemoryPrefsStore final : public PrefsStore {};

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Until one is installed the store is in memory.
    static void UseStore(std::unique_ptr<PrefsStore> store);
    static void UseMemoryStore();
    // The default store of the player: one SQLite file in the data folder.
    static void UseFile(const std::string& path);
    static PrefsStore& store();
    // Grows with every change to any store and with every store installed, so a reader
    // polling a key every frame can keep what it read until this moves.
    static uint64_t changeCount();
};

// "int", "float" or "string", and the value as text, for dumps and logs.
const char* PrefTypeName(const PrefValue& value);
std::string PrefValueText(const PrefValue& value);

}  // namespace engine
