/*
 * Keeps the preference map in step with an SQLite file and holds back in kept_ whatever the file
 * does not take. A change is written directly when nothing is waiting; otherwise it joins kept_,
 * and WriteKept sends the whole backlog in one transaction, reconnecting first if there is no
 * connection. Refused decides after a failure whether to wait or to drop the connection. Attach
 * and Detach set up and tear down the connection, its statements and the checkpointer together, so
 * either all of them exist or none does.
 */
#include "engine/core/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/date_time.h"
#include "engine/core/detail/prefs_database.h"
#include "engine/core/detail/wal_checkpointer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using detail::PrefsFault;

// Written to the type column, so changing a number would change the meaning of rows already on
// file. They are one higher than the index of the same type in PrefValue.
enum StoredType { kInt = 1, kFloat = 2, kString = 3 };

// Start-up may wait a little for another process to finish; a write on the frame thread
// must not, so a longer lock keeps the change in memory instead.
constexpr int kOpenWaitMs = 250;
constexpr int kWriteWaitMs = 5;
// After a lock refusal, writes stay in memory this long (Time::realtimeSinceStartup) instead of
// each waiting kWriteWaitMs on the file again: a level end's burst of writes costs one wait.
constexpr double kLockBackOffSeconds = 1.0;
// Log pages after which a commit asks for a checkpoint (SQLite's own default).
constexpr int kCheckpointPages = 1000;

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// SQLite calls this on the committing thread after each commit to the log, so it only posts a
// request and leaves the work to the checkpointer. A log of 999 pages does nothing; 1000 asks for
// a checkpoint. Any other return value would be reported as an error of the commit.
int OnCommit(void* checkpointer, sqlite3* /*db*/, const char* /*name*/, int pages) {
    if (pages >= kCheckpointPages)
        static_cast<detail::WalCheckpointer*>(checkpointer)->Request();
    return SQLITE_OK;
}

// Binds the type and the value of an upsert.
void BindValue(sqlite3_stmt* upsert, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, kInt);
        sqlite3_bind_int(upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert, 2, kFloat);
        sqlite3_bind_double(upsert, 3, double(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert, 2, kString);
        // The length is passed explicitly, so a string with a zero byte inside is stored whole.
        // SQLITE_STATIC means SQLite makes no copy: the string must stay alive until WriteOne
        // clears the bindings.
        sqlite3_bind_text(upsert, 3, s.data(), int(s.size()), SQLITE_STATIC);
    }
}

bool IsEmptyFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) == 0 && !error;
}

// Renames the file and its journal files to "<path>.corrupt-<time>"; the target, or empty
// with `failure` set when the rename failed.
std::string MoveAside(const std::string& path, std::string& failure) {
    const DateTime now = DateTime::UtcNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    std::string target = path + ".corrupt-" + stamp;
    std::error_code error;
    // A second file set aside within the same second gets "-1", the next "-2", so an earlier copy
    // is not overwritten.
    for (int n = 1; fs::exists(target, error); ++n)
        target = path + ".corrupt-" + stamp + "-" + std::to_string(n);
    fs::rename(path, target, error);
    if (error) {
        failure = error.message();
        return {};
    }
    // The journal files take the new name as well; left behind, they would sit beside the fresh
    // database created at the old path.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, error))
            fs::rename(path + suffix, target + suffix, error);
    }
    return target;
}

const char* FileKind(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a directory";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
            return "a block device";
        case fs::file_type::character:
            return "a character device";
        default:
            return "a special file";
    }
}

}  // namespace

std::string PrefsFileRefusal(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing file is acceptable, since it can be created. A failed status query also gives no
    // refusal and leaves the verdict to the open that follows.
    if (error || !fs::exists(status) || fs::is_regular_file(status))
        return {};
    return std::string(FileKind(status.type())) + ", not a regular file";
}

std::unique_ptr<PrefsStore> SqlitePrefsStore::Open(const std::string& path) {
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, error);
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path));
    if (std::string refusal = PrefsFileRefusal(path); !refusal.empty()) {
        Log::Error("Preference file " + path + " cannot be used (" + refusal +
                   "); the game starts from defaults, kept in memory, and leaves it untouched");
        store->refusal_ = std::move(refusal);
        // The file's content is unknown here, so a delete of a key missing from the map must still
        // be recorded.
        store->holdsAll_ = false;
        return store;
    }
    if (IsEmptyFile(path))
        Log::Info("Preference file " + path + " is empty; starting a new store");

    detail::PrefsOpen opened = detail::OpenPrefsForWriting(path, kOpenWaitMs, store->values_);
    if (opened.fault == PrefsFault::Broken) {
        std::string failure;
        const std::string kept = MoveAside(path, failure);
        if (kept.empty()) {
            Log::Error("Preference file " + path + " could not be read (" + opened.reason +
                       ") and could not be moved aside (" + failure +
                       "); it is left as it is and changes are kept in memory");
            store->refusal_ = opened.reason;
            store->holdsAll_ = false;
            return store;
        }
        Log::Error("Preference file " + path + " could not be read (" + opened.reason +
                   "); kept it as " + kept + " and started from defaults");
        // The path is free now, so this second try starts a new file. It is made only once: if it
        // fails too, the code below falls back to memory.
        opened = detail::OpenPrefsForWriting(path, kOpenWaitMs, store->values_);
    }
    if (opened.fault == PrefsFault::None) {
        if (store->Attach(opened.db)) {
            store->holdsAll_ = true;
            return store;
        }
        opened.reason = "cannot be opened";
    }
    // Remembering the reason keeps NoteRefusal quiet while it stays the same, and lets WriteKept
    // announce when writes work again.
    store->refusal_ = opened.reason;
    if (opened.locked)
        store->BackOff();
    // The read-only attempt is made only for a file that is unavailable for now. If it succeeds
    // the map is complete, and a later Reconnect has nothing to merge.
    store->holdsAll_ =
        opened.fault == PrefsFault::Unavailable && detail::ReadPrefsReadOnly(path, store->values_);
    Log::Error("Preference file " + path + " cannot be written (" + opened.reason + "); " +
               (store->holdsAll_ ? "its saved values are shown read-only"
                                 : "its saved values cannot be read, defaults are used") +
               "; changes are kept in memory until it takes them again");
    return store;
}

SqlitePrefsStore::SqlitePrefsStore(std::string path) : path_(std::move(path)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    Detach();
}

// Takes ownership of `db`: on failure Detach closes it, so the caller must not use it again. Both
// statements are prepared once here and reused by every write.
bool SqlitePrefsStore::Attach(sqlite3* db) {
    db_ = db;
    sqlite3_busy_timeout(db_, kWriteWaitMs);
    const bool prepared =
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)",
                           -1, &upsert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &remove_, nullptr) ==
            SQLITE_OK;
    if (!prepared) {
        Detach();
        return false;
    }
    checkpointer_ = std::make_unique<detail::WalCheckpointer>(path_);
    // Replaces SQLite's automatic checkpoint, which would run inside a commit.
    sqlite3_wal_hook(db_, &OnCommit, checkpointer_.get());
    return true;
}

// The order matters: the hook holds a raw pointer to the checkpointer, so it is removed first, and
// sqlite3_close refuses to close while statements are not finalized. Calling it with nothing
// attached is harmless, as SQLite accepts null in the finalize and close calls.
void SqlitePrefsStore::Detach() {
    if (db_)
        sqlite3_wal_hook(db_, nullptr, nullptr);
    checkpointer_.reset();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefsStore::Reconnect() {
    std::map<std::string, PrefValue> onFile;
    // Runs inside a change on the frame thread, so it does not wait for a lock. The rows go to a
    // separate map so that they cannot overwrite the session's values.
    detail::PrefsOpen opened = detail::OpenPrefsForWriting(path_, 0, onFile);
    if (opened.fault != PrefsFault::None) {
        if (opened.locked)
            BackOff();
        NoteRefusal(opened.reason);
        return false;
    }
    if (!Attach(opened.db))
        return false;
    if (!holdsAll_) {
        // What the file held counts unless the session changed or wiped it.
        for (auto& [key, value] : onFile) {
            // With a=1, b=2, c=3 on file and a session that set a=5 and deleted b, both a and b
            // are in kept_, so only c is added. This relies on kept_ still being full, which is
            // why WriteKept reconnects before it clears it.
            if (!keptDeleteAll_ && !kept_.contains(key))
                values_.emplace(key, std::move(value));
        }
        holdsAll_ = true;
        NoteChanged();
    }
    return true;
}

void SqlitePrefsStore::BackOff() {
    retryAt_ = Time::realtimeSinceStartup() + kLockBackOffSeconds;
}

bool SqlitePrefsStore::BackingOff() const {
    return Time::realtimeSinceStartup() < retryAt_;
}

void SqlitePrefsStore::PersistSet(const std::string& key, const PrefValue& value) {
    if (BackingOff()) {
        kept_.insert_or_assign(key, value);
        return;
    }
    // The direct write is allowed only when nothing is waiting; otherwise an older kept change to
    // the same key could later overwrite this newer one.
    if (db_ && kept_.empty() && !keptDeleteAll_) {
        const int rc = WriteOne(key, &value);
        if (rc == SQLITE_OK)
            return;
        kept_.insert_or_assign(key, value);
        Refused(rc);
        return;
    }
    kept_.insert_or_assign(key, value);
    WriteKept();
}

void SqlitePrefsStore::PersistDelete(const std::string& key) {
    // An entry replaces any kept value for the key, so only the last change per key reaches the
    // file.
    kept_.insert_or_assign(key, std::nullopt);
    if (!BackingOff())
        WriteKept();
}

void SqlitePrefsStore::PersistDeleteAll() {
    // Kept changes from before the wipe no longer matter. Those made afterwards collect in kept_
    // again and are applied after the wipe.
    kept_.clear();
    keptDeleteAll_ = true;
    if (!BackingOff())
        WriteKept();
}

int SqlitePrefsStore::WriteOne(const std::string& key, const PrefValue* value) {
    sqlite3_stmt* stmt = value ? upsert_ : remove_;
    // A statement must be reset before it can be bound again. Parameter 1 is the key in both
    // statements.
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (value)
        BindValue(stmt, *value);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqlitePrefsStore::WriteKept() {
    if (!db_ && !Reconnect())
        return;
    // One transaction for everything kept, so the file never holds half of it.
    int rc = Exec(db_, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && keptDeleteAll_)
        rc = Exec(db_, "DELETE FROM prefs");
    for (auto it = kept_.begin(); rc == SQLITE_OK && it != kept_.end(); ++it)
        rc = WriteOne(it->first, it->second ? &*it->second : nullptr);
    if (rc == SQLITE_OK)
        rc = Exec(db_, "COMMIT");
    if (rc != SQLITE_OK) {
        // Some errors make SQLite roll back by itself, and a failed BEGIN opens no transaction, so
        // ROLLBACK is sent only while one is open. It must come before Refused, which may close
        // the connection. kept_ stays as it was for the next attempt.
        if (!sqlite3_get_autocommit(db_))
            Exec(db_, "ROLLBACK");
        Refused(rc);
        return;
    }
    kept_.clear();
    keptDeleteAll_ = false;
    if (!refusal_.empty()) {
        Log::Info("Preference file " + path_ +
                  " takes writes again; the changes kept in memory are saved");
        refusal_.clear();
    }
}

void SqlitePrefsStore::Refused(int code) {
    // Read before Detach below, because the system error belongs to the connection.
    const std::string reason = detail::DescribeRefusal(code, sqlite3_system_errno(db_));
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY.
    const int primary = code & 0xff;
    const bool locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    if (locked)
        BackOff();
    // A connection opened read-only stays so; anything but a full disk or a lock reopens.
    if (primary != SQLITE_FULL && !locked)
        Detach();
    NoteRefusal(reason);
}

void SqlitePrefsStore::NoteRefusal(const std::string& reason) {
    if (reason == refusal_)
        return;
    Log::Error("Preference file " + path_ + " cannot be written (" + reason +
               "); changes are kept in memory until it takes them again");
    refusal_ = reason;
}

// An explicit save (pause, quit) tries the file even while writes back off.
void SqlitePrefsStore::Flush() {
    // Goes to WriteKept without asking BackingOff. The checkpoint is requested afterwards, so it
    // can cover what was just written; there is no checkpointer while the file is detached.
    if (!kept_.empty() || keptDeleteAll_)
        WriteKept();
    if (checkpointer_)
        checkpointer_->Request();
}

}  // namespace engine
