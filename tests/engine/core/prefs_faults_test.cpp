// The preference store on a failing machine: a broken file is set aside, a good file the
// machine refuses for now is left as it is, shown where it can be read, and takes the
// session's changes once it can.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/faulty_vfs.h"
#include "engine/core/player_prefs.h"
#include "engine/core/prefs_fixture.h"
#include "engine/core/world.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using spindrop::test::FaultyVfs;

// The caller owns the returned handle and has to close it. A lock taken through it would otherwise
// outlast the step that needs it.
sqlite3* Connect(const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    return db;
}

// A failed statement is recorded with its SQL as the message, and the test runs on.
void Exec(sqlite3* db, const char* sql) {
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// The virtual file system is a member, so it is in place before SetUp and outlives TearDown. The
// tests steer it through the static FaultyVfs functions and do not name the member.
class PrefsFaultTest : public spindrop::test::PrefsFileTest {
protected:
    // A store holding level=12 and a few pages of other keys, closed cleanly.
    void WriteGoodStore() {
        // Leaving the file for the memory store at the end makes the store let go of it, so a test
        // can then damage, lock or snapshot it. The log is cleared last so that later counts start
        // from zero.
        PlayerPrefs::UseFile(path);
        PlayerPrefs::SetInt("level", 12);
        // Forty values of 400 characters make 16000 bytes, more than the 3 * 4096 = 12288 bytes
        // the "truncated" case leaves, so that cut is sure to lose data.
        for (int i = 0; i < 40; ++i)
            PlayerPrefs::SetString("filler" + std::to_string(i), std::string(400, 'x'));
        PlayerPrefs::UseMemoryStore();
        log.Clear();
    }
    // The effective user id counts here because file permission checks go by it, not by the real
    // one.
    static bool Root() { return geteuid() == 0; }
    FaultyVfs vfs;
};

// Each case opens the store twice. The first open has to move the damaged file away and start a
// new one; the second has to accept that new file, which shows as a count of set-aside files that
// stays at 1.
TEST_F(PrefsFaultTest, BrokenFilesAreSetAsideAndTheGameStartsAfresh) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> breakIt;
    };
    const Case cases[] = {
        {"garbage",
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << std::string(5000, '#');
         }},
        {"smashed header",
         [](const std::string& p) {
             // Opening for both input and output keeps the rest of the file. Just the first 100
             // bytes are overwritten, which is the length of the SQLite header.
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             f << std::string(100, '\x01');
         }},
        {"truncated", [](const std::string& p) { fs::resize_file(p, 3 * 4096); }},
        {"not our table layout",
         [](const std::string& p) {
             // The old file goes first, as its own prefs table would make CREATE TABLE fail. The
             // result is a valid database, so the fault shows in the columns and not in the file
             // format.
             fs::remove(p);
             sqlite3* db = Connect(p);
             Exec(db, "CREATE TABLE prefs (name TEXT)");
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files set aside by the previous case would otherwise be counted in this one.
        for (const auto& entry : fs::directory_iterator(dir))
            fs::remove(entry.path());
        WriteGoodStore();
        c.breakIt(path);
        PlayerPrefs::UseFile(path);
        EXPECT_TRUE(log.Contains("could not be read (")) << c.name;
        EXPECT_TRUE(log.Contains("and started from defaults"));
        EXPECT_EQ(AsideFiles(), 1);
        // The default 1 comes back instead of the stored 12, so nothing of the damaged file shows
        // through.
        EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 1);
        PlayerPrefs::SetInt("level", 2);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
        EXPECT_EQ(AsideFiles(), 1);
        log.Clear();
    }
}

// A file of no bytes holds nothing worth keeping, so it is neither reported as broken nor set
// aside.
TEST_F(PrefsFaultTest, ZeroLengthFileIsANewStore) {
    std::ofstream(path, std::ios::binary).close();
    PlayerPrefs::UseFile(path);
    EXPECT_TRUE(log.Contains("is empty; starting a new store"));
    EXPECT_FALSE(log.Contains("could not be read"));
    PlayerPrefs::SetInt("level", 3);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_EQ(AsideFiles(), 0);
}

// A good file the machine refuses at start-up: left as it is, its values shown where the
// OS lets us read them, the session's changes written once the refusal is lifted.
TEST_F(PrefsFaultTest, RefusedFileIsLeftAloneAndTakesTheChangesLater) {
    // Shared by the impose and lift steps of the lock case, which capture it by reference, so it
    // has to be declared outside them.
    sqlite3* holder = nullptr;
    struct Case {
        const char* name;
        bool needsNonRoot;
        std::function<void()> impose, lift;
        // The bracketed text expected in the log, exactly once per case.
        const char* reason;
        // Whether the stored values can still be seen during the refusal: level then reads 12,
        // otherwise the default -1.
        bool readable;
    };
    const Case cases[] = {
        {"disk full", false, [] { FaultyVfs::SetDiskFull(true); },
         [] { FaultyVfs::SetDiskFull(false); }, "(disk full)", true},
        {"exclusive lock of another connection", false,
         [&] {
             holder = Connect(path);
             // In exclusive locking mode SQLite keeps its file lock after COMMIT. The empty
             // transaction is there to take the lock, and closing the connection is what gives it
             // up.
             Exec(holder, "PRAGMA locking_mode=EXCLUSIVE");
             Exec(holder, "BEGIN EXCLUSIVE");
             Exec(holder, "COMMIT");
         },
         [&] { sqlite3_close(holder); }, "(locked by another process)", true},
        {"read-only mount", false, [] { FaultyVfs::Set(FaultyVfs::Fault::ReadOnly); },
         [] { FaultyVfs::Set(FaultyVfs::Fault::None); }, "(read-only)", true},
        {"no permission to open", false, [] { FaultyVfs::Set(FaultyVfs::Fault::Unreadable); },
         [] { FaultyVfs::Set(FaultyVfs::Fault::None); }, "(permission denied)", false},
        // SQLite gives the journal files the main file's permissions: lift those too.
        {"read-only file", true, [&] { fs::permissions(path, fs::perms::owner_read); },
         [&] {
             for (const auto& entry : fs::directory_iterator(dir))
                 fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
         },
         "(read-only)", true},
        {"read-only folder", true,
         [&] { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(dir, fs::perms::owner_all); }, "(read-only)", true},
        {"unreadable file", true, [&] { fs::permissions(path, fs::perms::none); },
         [&] { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write); },
         "(permission denied)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Root passes permission checks, so for it these cases would impose no refusal at all.
        if (c.needsNonRoot && Root()) {
            std::printf("skipped '%s': permissions do not bind root\n", c.name);
            continue;
        }
        WriteGoodStore();
        // Taken after the clean close and before the fault, as the reference for "left as it is".
        const std::string before = FileBytes();
        c.impose();
        PlayerPrefs::UseFile(path);
        EXPECT_EQ(log.Count(c.reason), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("level", -1), c.readable ? 12 : -1);
        // An overwritten value, a second type and the deletion of a key that is in the file: each
        // kind of change has to be held in memory and replayed later.
        PlayerPrefs::SetInt("coins", 5);
        PlayerPrefs::SetInt("coins", 6);
        PlayerPrefs::SetString("name", "ball");
        PlayerPrefs::DeleteKey("filler0");
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 6);
        EXPECT_EQ(log.Count(c.reason), 1) << "logged once, not per write";
        // These two messages belong to broken files. A refusal must not be mistaken for damage, or
        // a good file would be moved away.
        EXPECT_FALSE(log.Contains("could not be read"));
        EXPECT_FALSE(log.Contains("kept it as"));

        // The refusal ends before the bytes are compared because FileBytes() opens the file as any
        // reader does and would return an empty string for an unreadable one. Save comes after the
        // comparison, since it is what writes the kept changes.
        c.lift();
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(AsideFiles(), 0);
        PlayerPrefs::Save();
        EXPECT_TRUE(log.Contains("takes writes again"));
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 6);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "ball");
        // filler0 is gone while the untouched filler1 remains, so the changes were applied to the
        // file's own contents. This matters most in the unreadable cases, where the session could
        // not see those contents at the start.
        EXPECT_FALSE(PlayerPrefs::HasKey("filler0"));
        EXPECT_TRUE(PlayerPrefs::HasKey("filler1"));
        // The store leaves the file before the folder is deleted and made anew for the next case.
        PlayerPrefs::UseMemoryStore();
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.Clear();
    }
}

// While the disk is full, b is overwritten, c is added and a is deleted, so the later reopen
// checks one kept change of each kind.
TEST_F(PrefsFaultTest, WritesTheDiskRefusesMidSessionLandOnceSpaceReturns) {
    PlayerPrefs::UseFile(path);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 1);
    FaultyVfs::SetDiskFull(true);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::DeleteKey("a");
    // Saving while the disk is still full must neither drop the kept changes nor log the refusal a
    // second time.
    PlayerPrefs::Save();
    EXPECT_EQ(log.Count("(disk full)"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    FaultyVfs::SetDiskFull(false);
    engine::World::Get().SendApplicationPause(true);  // pausing tries the kept changes again
    EXPECT_TRUE(log.Contains("takes writes again"));
    // An ordinary write after the recovery, to show that the store is back to using the file.
    PlayerPrefs::SetInt("d", 4);
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);
}

// Another process inside a write transaction: the write is kept rather than waited for.
TEST_F(PrefsFaultTest, WriterHoldingTheLockDelaysChangesWithoutLosingThem) {
    WriteGoodStore();
    sqlite3* other = Connect(path);
    // BEGIN IMMEDIATE takes the write lock at once but still lets others read, which is why level
    // can be loaded below while writes are refused.
    Exec(other, "BEGIN IMMEDIATE");
    Exec(other, "INSERT OR REPLACE INTO prefs VALUES ('theirs', 1, 9)");
    PlayerPrefs::UseFile(path);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    for (int i = 0; i < 20; ++i)
        PlayerPrefs::SetInt("coins", i);
    // Twenty refused changes give one log line. The last of them, 19, is the value that must reach
    // the file.
    EXPECT_EQ(log.Count("(locked by another process)"), 1);
    Exec(other, "COMMIT");
    sqlite3_close(other);
    Frames(1, 1.1f);  // past the second in which changes leave the file alone
    PlayerPrefs::SetInt("gems", 1);
    EXPECT_TRUE(log.Contains("takes writes again"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 19);
    EXPECT_EQ(PlayerPrefs::GetInt("gems"), 1);
    // The other connection's row was committed after this store had loaded the file, so it
    // survives just because the kept changes are written key by key over what is there.
    EXPECT_EQ(PlayerPrefs::GetInt("theirs"), 9);
}

// A level end writes about ten keys: under another process's lock only the first waits on
// the file; the rest of that second's changes stay in memory, and `Save` tries at once.
TEST_F(PrefsFaultTest, AfterALockRefusalChangesLeaveTheFileAloneForASecond) {
    WriteGoodStore();
    // Opened before the lock is taken, so the first refusal comes from SetInt and not from
    // opening.
    PlayerPrefs::UseFile(path);
    sqlite3* other = Connect(path);
    Exec(other, "BEGIN IMMEDIATE");
    // The counter is compared with earlier readings of itself, so refusals from before this point
    // do not matter.
    const int before = FaultyVfs::RefusedWriteLocks();
    PlayerPrefs::SetInt("coins", 1);
    const int afterFirst = FaultyVfs::RefusedWriteLocks();
    EXPECT_GT(afterFirst, before);
    for (int i = 2; i <= 10; ++i)
        PlayerPrefs::SetInt("coins", i);
    // The deletions have to obey the same pause as the writes. DeleteAll also fixes an order: what
    // came before it must vanish, and gems, set after it, must stay.
    PlayerPrefs::DeleteKey("level");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("gems", 1);
    // 0.9 seconds is still inside the pause; the further 0.2 below makes 1.1 and ends it.
    Frames(1, 0.9f);
    PlayerPrefs::SetInt("gems", 2);
    EXPECT_EQ(FaultyVfs::RefusedWriteLocks(), afterFirst);

    Frames(1, 0.2f);
    PlayerPrefs::SetInt("gems", 3);  // the second is over: this one tries the file again
    EXPECT_GT(FaultyVfs::RefusedWriteLocks(), afterFirst);
    EXPECT_EQ(log.Count("(locked by another process)"), 1);

    Exec(other, "COMMIT");
    sqlite3_close(other);
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains("takes writes again"));
    Reopen();
    // level came from the file and coins from the session, and the kept DeleteAll removed both.
    // The last gems value, 3, was set after it and remains.
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("gems"), 3);
}

// Opening a FIFO waits for a writer for ever; a directory or device is no store either.
TEST_F(PrefsFaultTest, APathThatIsNotARegularFileIsNeverOpened) {
    struct Case {
        const char* name;
        const char* reason;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"FIFO", "(a FIFO, not a regular file)",
         [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"link to a FIFO", "(a FIFO, not a regular file)",
         [](const std::string& p) {
             // The link has to be followed to its target: judging the link itself would not reveal
             // the FIFO.
             ASSERT_EQ(mkfifo((p + ".pipe").c_str(), 0600), 0);
             fs::create_symlink(p + ".pipe", p);
         }},
        {"directory", "(a directory, not a regular file)",
         [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.Clear();
        c.make(path);
        PlayerPrefs::UseFile(path);
        EXPECT_TRUE(log.Contains("Preference file " + path + " cannot be used " + c.reason +
                                 "; the game starts from defaults"));
        // A change, a deletion and an explicit save each give the store a reason to try the path
        // again. It must stay with memory, create no journal files beside the path and log nothing
        // more.
        PlayerPrefs::SetInt("coins", 5);
        PlayerPrefs::DeleteKey("level");
        PlayerPrefs::Save();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
        EXPECT_FALSE(fs::is_regular_file(path));
        EXPECT_FALSE(fs::exists(path + "-wal"));
        EXPECT_FALSE(fs::exists(path + "-shm"));
        EXPECT_EQ(log.Count("Preference file"), 1);
        PlayerPrefs::UseMemoryStore();
    }
}

// Automatic checkpoints are off; the worker copies the log into the main file while the
// store stays open. An immutable read sees the main file alone.
TEST_F(PrefsFaultTest, CheckpointsReachTheMainFileWhileTheStoreIsOpen) {
    PlayerPrefs::UseFile(path);
    // k1499 is written last, so finding it in the main file shows that the copying got as far as
    // the final change.
    for (int i = 0; i < 1500; ++i)
        PlayerPrefs::SetInt("k" + std::to_string(i), i);
    PlayerPrefs::Save();
    const std::string uri = "file:" + path + "?immutable=1";
    int seen = -1;
    // The copy happens on another thread, so the test polls: 10000 tries with a sleep of 1 ms give
    // it at least ten seconds.
    for (int tries = 0; tries < 10000 && seen < 0; ++tries) {
        // Every try needs a new connection, since an immutable one assumes the file does not
        // change and may go on using pages it has cached.
        sqlite3* db = nullptr;
        sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'k1499'", -1, &stmt,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            seen = sqlite3_column_int(stmt, 0);
        }
        // An early try may find no table yet, which leaves the statement null; finalizing null
        // does nothing. Finalizing goes first because sqlite3_close refuses while a statement is
        // open.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        if (seen < 0)
            usleep(1000);
    }
    EXPECT_EQ(seen, 1499);
}

}  // namespace
