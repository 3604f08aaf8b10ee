#include "engine/core/detail/prefs_database.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>

#include "engine/core/detail/recycling_heap.h"
#include "engine/core/log.h"
#include "engine/core/sqlite_prefs_store.h"

namespace engine::detail {
namespace {

// SQLite's memory comes from the recycling heap, so a preference write in a frame reuses the
// blocks of the last one. Set while the program loads, before SQLite initialises itself; if
// it is refused SQLite keeps malloc for all of its memory.
const bool kSqliteHeap = [] {
    static const sqlite3_mem_methods methods = {
        .xMalloc = [](int size) { return RecycledAllocate(size_t(size)); },
        .xFree = [](void* block) { RecycledFree(block); },
        .xRealloc = [](void* block, int size) { return RecycledReallocate(block, size_t(size)); },
        .xSize = [](void* block) { return int(RecycledSize(block)); },
        .xRoundup = [](int size) { return int(RecycledRoundUp(size_t(size))); },
        .xInit = [](void*) { return SQLITE_OK; },
        .xShutdown = [](void*) {},
        .pAppData = nullptr,
    };
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}();

enum StoredType { kInt = 1, kFloat = 2, kString = 3 };

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string(text ? text : "", size_t(sqlite3_column_bytes(stmt, column)));
}

void ReadRow(sqlite3_stmt* stmt, std::map<std::string, PrefValue>& values) {
    if (sqlite3_column_type(stmt, 0) == SQLITE_NULL)
        return;
    const std::string key = ColumnText(stmt, 0);
    switch (sqlite3_column_int(stmt, 1)) {
        case kInt: {
            const sqlite3_int64 wide = sqlite3_column_int64(stmt, 2);
            if (wide < INT_MIN || wide > INT_MAX) {
                Log::Warning("Preference '" + key + "' holds " + std::to_string(wide) +
                             ", outside the int range; it reads as the default");
                return;
            }
            values[key] = int(wide);
            return;
        }
        case kFloat:
            values[key] = float(sqlite3_column_double(stmt, 2));
            return;
        case kString:
            values[key] = ColumnText(stmt, 2);
            return;
        default:
            Log::Warning("Preference '" + key + "' has an unknown type; ignored");
    }
}

// SQLITE_OK, or the code of the step that failed.
int ReadAll(sqlite3* db, std::map<std::string, PrefValue>& values) {
    Statement select;
    int rc =
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW)
        ReadRow(select.stmt, values);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// SQLITE_OK when the check passes, SQLITE_CORRUPT when it reports damage.
int QuickCheck(sqlite3* db) {
    Statement check;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW)
        return rc;
    return ColumnText(check.stmt, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// SQLITE_OK when the table is there (made now if missing), SQLITE_SCHEMA when a table of
// that name has another layout.
int EnsureTable(sqlite3* db) {
    Statement find;
    int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'", -1,
                                &find.stmt, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(find.stmt);
    if (rc == SQLITE_DONE) {
        return sqlite3_exec(db,
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                            "type INTEGER NOT NULL, value)",
                            nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_ROW)
        return rc;
    Statement probe;
    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)",
                            -1, &probe.stmt, nullptr);
    return rc == SQLITE_ERROR ? SQLITE_SCHEMA : rc;
}

PrefsOpen Refused(sqlite3* db, int rc) {
    PrefsOpen result;
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_SCHEMA) {
        result.fault = PrefsFault::Broken;
        result.reason = primary == SQLITE_SCHEMA ? "not our table layout" : sqlite3_errstr(rc);
    } else {
        result.fault = PrefsFault::Unavailable;
        result.reason = DescribeRefusal(rc, db ? sqlite3_system_errno(db) : 0);
        result.locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    }
    sqlite3_close(db);
    return result;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// A file name as a URI path, so '?', '#' and '%' in it stay part of the name.
std::string UriPath(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X",
                          unsigned(static_cast<unsigned char>(c)));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

PrefsOpen OpenPrefsForWriting(const std::string& path, int waitMs,
                              std::map<std::string, PrefValue>& values) {
    // Checked on every open: the path may have been replaced since the last one.
    if (std::string refusal = PrefsFileRefusal(path); !refusal.empty())
        return {.fault = PrefsFault::Unavailable, .reason = std::move(refusal)};
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK)
        return Refused(db, rc);
    sqlite3_extended_result_codes(db, 1);
    // SQLite falls back to reading a file it may not write; that is a refusal, not a store.
    if (sqlite3_db_readonly(db, "main") == 1)
        return Refused(db, SQLITE_READONLY);
    sqlite3_busy_timeout(db, waitMs);
    // NORMAL is durable against a killed process in WAL mode; only power loss may lose
    // the last commits.
    if ((rc = Exec(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        (rc = Exec(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK ||
        (rc = QuickCheck(db)) != SQLITE_OK || (rc = EnsureTable(db)) != SQLITE_OK) {
        return Refused(db, rc);
    }
    std::map<std::string, PrefValue> read;
    if ((rc = ReadAll(db, read)) != SQLITE_OK)
        return Refused(db, rc);
    values = std::move(read);
    return {.db = db};
}

bool ReadPrefsReadOnly(const std::string& path, std::map<std::string, PrefValue>& values) {
    if (!PrefsFileRefusal(path).empty())
        return false;
    // Read-only first; "immutable" last, for a folder where not even the shared-memory file
    // can be made: it skips locking, so it may miss the newest commits of another process.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
        std::map<std::string, PrefValue> read;
        const bool ok =
            sqlite3_open_v2((UriPath(path) + mode).c_str(), &db, flags, nullptr) == SQLITE_OK &&
            ReadAll(db, read) == SQLITE_OK;
        sqlite3_close(db);
        if (ok) {
            values = std::move(read);
            return true;
        }
    }
    return false;
}

std::string DescribeRefusal(int code, int systemError) {
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT)
        return "disk full";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return "locked by another process";
    if (primary == SQLITE_READONLY || systemError == EROFS)
        return "read-only";
    if (primary == SQLITE_PERM || primary == SQLITE_AUTH || systemError == EACCES ||
        systemError == EPERM) {
        return "permission denied";
    }
    if (primary == SQLITE_CANTOPEN)
        return "cannot be opened";
    return sqlite3_errstr(code);
}

}  // namespace engine::detail
