/*
 * Keeps preferences in a SQLite table and mirrors each change there as it is made. Open checks the
 * file, prepares the two write statements and loads the rows into the base class map, which then
 * serves the reads. A file that fails is moved aside and a new one is tried once; if that fails
 * too, the caller gets a memory store. Later write errors are logged and leave the value in memory
 * changed.
 */
#include "engine/core/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/date_time.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// These numbers are stored in the type column, so changing them would misread existing files. They
// are not the variant's indices, which start at 0.
enum StoredType { kInt = 1, kFloat = 2, kString = 3 };

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// An intact database answers with a single row reading "ok"; otherwise the rows describe problems.
bool QuickCheckOk(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        return false;
    }
    bool ok = sqlite3_step(stmt) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    return ok;
}

sqlite3* OpenDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails, and it still has to be
        // closed. Closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Set before the first statement, so those below wait up to two seconds for a lock instead of
    // failing at once.
    sqlite3_busy_timeout(db, 2000);
    // NORMAL is durable against a killed process in WAL mode; only power loss may lose
    // the last commits, and the game writes on the main thread.
    const bool ready = Exec(db, "PRAGMA journal_mode=WAL") &&
                       Exec(db, "PRAGMA synchronous=NORMAL") && QuickCheckOk(db) &&
                       Exec(db,
                            "CREATE TABLE IF NOT EXISTS prefs ("
                            "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    if (!ready) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Renames the database and its side files, and returns the new name for the log. A counter is
// added while the name is taken, so an earlier kept file is not overwritten.
std::string MoveAside(const std::string& path) {
    const DateTime now = DateTime::UtcNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    std::string target = path + ".corrupt-" + stamp;
    std::error_code error;
    for (int n = 1; fs::exists(target, error); ++n) {
        target = path + ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    fs::rename(path, target, error);
    // SQLite finds these files by the database's name. Moving them along keeps commits still in
    // the log with the old data, and keeps a stale log away from the new file.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, error))
            fs::rename(path + suffix, target + suffix, error);
    }
    return target;
}

}  // namespace

std::unique_ptr<PrefsStore> SqlitePrefsStore::Open(const std::string& path) {
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, error);

    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = OpenDatabase(path);
        if (db) {
            // The store owns db from here. If loading fails, it is destroyed at the end of this
            // block, which closes the file before MoveAside renames it.
            std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(db, path));
            if (store->Prepare() && store->LoadAll())
                return store;
        }
        // Only the first failure with an existing file earns a second try, which then starts on an
        // empty path.
        if (attempt == 0 && fs::exists(path, error)) {
            const std::string kept = MoveAside(path);
            Log::Error("Preference file " + path + " could not be read; kept it as " + kept +
                       " and started from defaults");
        } else {
            break;
        }
    }
    Log::Error("Preference file " + path +
               " cannot be written; this session keeps preferences in memory only");
    return std::make_unique<MemoryPrefsStore>();
}

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db, std::string path)
    : db_(db), path_(std::move(path)) {}

// Statements go first, because sqlite3_close refuses to close a connection that still has some.
// Finalizing null does nothing, which covers a Prepare that stopped halfway.
SqlitePrefsStore::~SqlitePrefsStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

bool SqlitePrefsStore::Prepare() {
    return sqlite3_prepare_v2(db_,
                              "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)",
                              -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &remove_, nullptr) ==
               SQLITE_OK;
}

// Writes to values_ directly, since Set would send each row back to the file. Returns false if
// reading stops on an error, even when some rows were already loaded.
bool SqlitePrefsStore::LoadAll() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!key)
            continue;
        switch (sqlite3_column_int(stmt, 1)) {
            case kInt:
                values_[key] = sqlite3_column_int(stmt, 2);
                break;
            case kFloat:
                values_[key] = float(sqlite3_column_double(stmt, 2));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                // The byte count is asked for after the text, so it matches the UTF-8 form, and it
                // keeps zero bytes inside the string.
                values_[key] = std::string(text ? text : "", size_t(sqlite3_column_bytes(stmt, 2)));
                break;
            }
            default:
                // The row stays in the file although it is missing from the map.
                Log::Warning(std::string("Preference '") + key + "' has an unknown type; ignored");
        }
    }
    sqlite3_finalize(stmt);
    // The loop also ends on errors; only SQLITE_DONE means that the last row was reached.
    return rc == SQLITE_DONE;
}

// Reuses one prepared statement. Bindings survive a reset, but all three are set again on each
// call, so nothing leaks from the previous key.
void SqlitePrefsStore::PersistSet(const std::string& key, const PrefValue& value) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, kInt);
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kFloat);
        // Float to double is exact, so LoadAll gets the same float back.
        sqlite3_bind_double(upsert_, 3, double(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kString);
        sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        Report("save", key);
    // Ends the statement now, so it does not hold its lock until the next save.
    sqlite3_reset(upsert_);
}

void SqlitePrefsStore::PersistDelete(const std::string& key) {
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    // Deleting a key that has no row also ends in SQLITE_DONE and is not reported.
    if (sqlite3_step(remove_) != SQLITE_DONE)
        Report("delete", key);
    sqlite3_reset(remove_);
}

void SqlitePrefsStore::PersistDeleteAll() {
    if (!Exec(db_, "DELETE FROM prefs"))
        Report("delete", "*");
}

void SqlitePrefsStore::Flush() {
    // Changes are already committed to the log; this moves what it can into the main file without
    // waiting for other users of the database.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Must follow the failed call directly, because sqlite3_errmsg describes the connection's most
// recent one.
void SqlitePrefsStore::Report(const char* action, const std::string& key) {
    Log::Error(std::string("Could not ") + action + " preference '" + key + "' in " + path_ + ": " +
               sqlite3_errmsg(db_));
}

}  // namespace engine
