// The player's preference store: one SQLite file (WAL journal).
//
// Promises:
// - Every change is its own committed transaction before the call returns, so a process
//   killed at any instant loses no write that returned; the one exception is a write the
//   disk refuses (full, locked by another process, read-only): it is kept in memory and
//   written, with every other kept change in one transaction, when the store takes writes
//   again (on a later change, `Save` or pause). After a refusal for another process's
//   lock, changes make no attempt on the file for a second; `Save` always tries. Reads
//   always answer the session's values.
// - No checkpoint runs inside a write: automatic checkpoints are off; a worker thread with
//   its own connection runs passive ones (they never block a writer) once the log grows,
//   and on `Save` and pause.
// - A path that is not a regular file is never opened: the store holds defaults in memory.
// - A file is set aside (renamed, never deleted) only when it is really broken: SQLite
//   calls it corrupt or not a database, its quick check fails, or it lacks our table. A
//   file the machine refuses for now is left as it is and read read-only where possible.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/player_prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

namespace detail {
class WalCheckpointer;
}

// Why the file at `path` can never be the store ("a FIFO, not a regular file"; symbolic
// links followed), or "" when it may be. Such a file is never opened: opening a FIFO
// would wait for a writer for ever.
std::string PrefsFileRefusal(const std::string& path);

class SqlitePrefsStore final : public PrefsStore {
public:
    // Never fails: when the file cannot be used the store starts from what it can read and
    // keeps changes in memory until the file takes them (logged once).
    static std::unique_ptr<PrefsStore> Open(const std::string& path);
    ~SqlitePrefsStore() override;

    // Writes the kept changes, if any, and asks for a checkpoint.
    void Flush() override;

private:
    explicit SqlitePrefsStore(std::string path);
    bool Attach(sqlite3* db);
    void Detach();
    bool Reconnect();
    void PersistSet(const std::string& key, const PrefValue& value) override;
    void PersistDelete(const std::string& key) override;
    void PersistDeleteAll() override;
    int WriteOne(const std::string& key, const PrefValue* value);  // null: delete
    void WriteKept();
    void Refused(int code);
    void BackOff();                               // after a lock refusal
    bool BackingOff() const;                      // within a second of it
    void NoteRefusal(const std::string& reason);  // logs once per new reason

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::unique_ptr<detail::WalCheckpointer> checkpointer_;
    // Changes the file has not taken yet; an empty value is a delete.
    std::map<std::string, std::optional<PrefValue>> kept_;
    bool keptDeleteAll_ = false;
    std::string refusal_;  // why the file refuses writes now; empty when it takes them
    double retryAt_ = 0;   // realtimeSinceStartup before which changes are only kept
};

}  // namespace engine
