// The player's preference store: one SQLite file (WAL journal). Every change is its own
// committed transaction before the call returns, so a process killed at any instant
// loses no write that returned. A file that cannot be read is moved aside, never deleted.
#pragma once

#include <memory>
#include <string>

#include "engine/core/player_prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
public:
    // Never fails: an unreadable file is moved aside and a fresh one started; when no file
    // can be written at all the store keeps values in memory only (logged as an error).
    static std::unique_ptr<PrefsStore> Open(const std::string& path);
    ~SqlitePrefsStore() override;

    void Flush() override;

private:
    SqlitePrefsStore(sqlite3* db, std::string path);
    bool Prepare();
    bool LoadAll();
    void PersistSet(const std::string& key, const PrefValue& value) override;
    void PersistDelete(const std::string& key) override;
    void PersistDeleteAll() override;
    void Report(const char* action, const std::string& key);

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
