/*
 * Gives each test its own folder and file path, and takes the preference store off that file
 * before the folder is deleted. Setting up does not open the file; a test does that itself.
 */
#include "engine/core/prefs_fixture.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace spindrop::test {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

void PrefsFileTest::SetUp() {
    EngineTest::SetUp();
    const auto* unit = ::testing::UnitTest::GetInstance();
    dir = fs::temp_directory_path() /
          ("spindrop-prefs-" + std::to_string(unit->random_seed()) + "-" +
           std::to_string(getpid()) + "-" + unit->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "prefs.db").string();
}

// The store lets go of the file first. Permissions are then restored, as a test may have locked
// the folder, and errors are ignored so cleanup cannot throw.
void PrefsFileTest::TearDown() {
    PlayerPrefs::UseMemoryStore();
    std::error_code error;
    fs::permissions(dir, fs::perms::owner_all, error);
    fs::remove_all(dir, error);
    EngineTest::TearDown();
}

void PrefsFileTest::Reopen() {
    // Passing through the memory store forces the values to be read from the file again.
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::UseFile(path);
}

int PrefsFileTest::AsideFiles() const {
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
            ++aside;
    }
    return aside;
}

std::string PrefsFileTest::FileBytes() const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace spindrop::test
