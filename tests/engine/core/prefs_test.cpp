/*
 * Checks the preference store through its public calls: how values are typed, what survives
 * closing and reopening the file, and what happens with files or rows it cannot use. The file
 * tests write through the store, reopen it and read back, so a value that had stayed in memory
 * would not pass. Where bad content is needed, the test writes it behind the store's back and then
 * opens the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/core/player_prefs.h"
#include "engine/core/prefs_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

using PrefsTest = spindrop::test::PrefsFileTest;

TEST_F(PrefsTest, ReadsOfAnotherTypeAnswerTheDefault) {
    PlayerPrefs::SetInt("coins", 7);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "ball");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
    // The int 7 is not converted to 7.0: a read of another type counts as a missing value.
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("name", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    // A write of another type replaces the value and its type.
    PlayerPrefs::SetString("coins", "many");
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -2), -2);
    EXPECT_EQ(PlayerPrefs::GetString("coins"), "many");
}

// The warning is once per key for the process: these keys are this test's own.
TEST_F(PrefsTest, AReadOfAnotherTypeIsLoggedOncePerKeyNamingBothTypes) {
    PlayerPrefs::SetString("typeProbeCoin", "lots");
    PlayerPrefs::SetFloat("typeProbeVolume", 0.5f);
    // Six mismatched reads, three per key, must produce two warnings. The matching GetFloat below
    // adds none, which the total of 2 confirms.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(PlayerPrefs::GetInt("typeProbeCoin", 2), 2);
        EXPECT_EQ(PlayerPrefs::GetString("typeProbeVolume", "x"), "x");
    }
    EXPECT_EQ(PlayerPrefs::GetFloat("typeProbeVolume"), 0.5f);
    EXPECT_EQ(log.Count("\"typeProbeCoin\" holds string, read as int"), 1);
    EXPECT_EQ(log.Count("\"typeProbeVolume\" holds float, read as string"), 1);
    EXPECT_EQ(log.lines(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(PrefsTest, FileStoreKeepsEveryTypeAcrossReopen) {
    PlayerPrefs::UseFile(path);
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetFloat("speed", 1.25f);
    PlayerPrefs::SetString("greeting", "Привет, 世界");
    // Written and deleted before the reopen, so the deletion itself has to reach the file.
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("speed"), 1.25f);
    EXPECT_EQ(PlayerPrefs::GetString("greeting"), "Привет, 世界");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    PlayerPrefs::DeleteAll();
    // Without this reopen, the check would pass even if DeleteAll had cleared memory alone.
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideAndTheGameStartsFromDefaults) {
    {
        std::ofstream garbage(path, std::ios::binary);
        garbage << std::string(4096, '\x7f') << "not a database";
    }
    PlayerPrefs::UseFile(path);
    EXPECT_TRUE(log.Contains("could not be read (file is not a database); kept it as"));
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 1);
    PlayerPrefs::SetInt("level", 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);

    EXPECT_EQ(AsideFiles(), 1);
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) {
            // The 4096 filler bytes plus the 14 characters of "not a database": the file was moved
            // whole, not rewritten.
            EXPECT_EQ(fs::file_size(entry.path()), 4096u + 14u);
        }
    }
}

TEST_F(PrefsTest, UnwritableFolderFallsBackToMemoryWithAnError) {
    // Nobody can create folders under /proc, root included, so this fails whoever runs the test.
    PlayerPrefs::UseFile("/proc/spindrop-cannot-exist/prefs.db");
    EXPECT_TRUE(log.Contains("changes are kept in memory until it takes them again"));
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
}

TEST_F(PrefsTest, RowsItCannotHoldAreSkippedOthersLoad) {
    PlayerPrefs::UseFile(path);
    PlayerPrefs::SetInt("good", 5);
    // The store leaves the file so that the rows below are added from outside and met on the next
    // open.
    PlayerPrefs::UseMemoryStore();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // 42 is a type the store does not know, while 1 marks an int. The numbers probe the range:
    // -2147483648 is the smallest 32-bit int and has to load, and -2147483649 is one below it and
    // must not.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('odd', 42, x'00'), ('big', 1, 99999999999), "
                           "('low', 1, -2147483649), ('lowest', 1, -2147483648)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    PlayerPrefs::UseFile(path);
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_TRUE(log.Contains("Preference 'odd' has an unknown type"));
    // Another writer's int beyond 32 bits reads as the default instead of wrapping.
    EXPECT_EQ(PlayerPrefs::GetInt("big", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("low", 7), 7);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(PlayerPrefs::GetInt("lowest", 7), -2147483647 - 1);
    EXPECT_TRUE(log.Contains("Preference 'big' holds 99999999999, outside the int range"));
}

}  // namespace
