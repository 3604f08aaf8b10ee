// Opening the preference file and telling a broken file from one the machine will not let
// us use right now (full disk, a lock, a read-only folder): only the first is set aside.
#pragma once

#include <map>
#include <string>

#include "engine/core/player_prefs.h"

struct sqlite3;

namespace engine::detail {

enum class PrefsFault {
    None,
    Broken,       // corrupt, not a database, failed check, or not our table layout
    Unavailable,  // the file may be good; the machine refuses it for now
};

struct PrefsOpen {
    sqlite3* db = nullptr;  // set only when fault is None
    PrefsFault fault = PrefsFault::None;
    std::string reason;   // words for the log: "disk full", "locked by another process", ...
    bool locked = false;  // refused for another process's lock
};

// Opens for reading and writing (creating the file), checks it and reads every value into
// `values`. `waitMs`: how long to wait for another process's lock.
PrefsOpen OpenPrefsForWriting(const std::string& path, int waitMs,
                              std::map<std::string, PrefValue>& values);

// Reads what the file holds without writing anything to its folder; false when it cannot.
bool ReadPrefsReadOnly(const std::string& path, std::map<std::string, PrefValue>& values);

// A maintainer's words for why SQLite refused: the result code and the OS error behind it.
std::string DescribeRefusal(int code, int systemError);

}  // namespace engine::detail
