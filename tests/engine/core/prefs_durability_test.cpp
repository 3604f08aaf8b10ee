// A child process writes preferences as fast as it can and is killed with SIGKILL at a
// random moment; every write that returned before the kill must be read back. In the
// second case its disk fills up midway: the file must still open as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/faulty_vfs.h"
#include "engine/core/player_prefs.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

constexpr int kNever = -1;

// Child: writes key "k<n>" = n and then reports n on the pipe, forever. After `fullAfter`
// reports the disk is full: it goes on writing, reporting nothing.
[[noreturn]] void WriteUntilKilled(const std::string& path, int reportFd, int start,
                                   int fullAfter) {
    spindrop::test::FaultyVfs vfs;
    PlayerPrefs::UseFile(path);
    for (int n = start;; ++n) {
        const bool full = fullAfter != kNever && n - start >= fullAfter;
        spindrop::test::FaultyVfs::SetDiskFull(full);
        PlayerPrefs::SetInt("k" + std::to_string(n), n);
        PlayerPrefs::SetInt("last", n);
        if (!full && write(reportFd, &n, sizeof n) != sizeof n)
            _exit(3);
    }
}

// Reads every report the child made; returns the last (or start - 1 when none).
int LastReported(int readFd, int start) {
    int last = start - 1, value = 0;
    while (read(readFd, &value, sizeof value) == sizeof value)
        last = value;
    return last;
}

class PrefsDurabilityTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("spindrop-durability-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.db").string();
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    void KillWritersAndCheck(int rounds, int fullAfter);

    fs::path dir;
    std::string path;
};

void PrefsDurabilityTest::KillWritersAndCheck(int rounds, int fullAfter) {
    std::mt19937 random(12345);
    int next = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(path, fds[1], next, fullAfter);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 40));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const int last = LastReported(fds[0], next);
        close(fds[0]);

        PlayerPrefs::UseFile(path);
        ASSERT_FALSE(log.Contains("could not be read")) << "round " << round;
        ASSERT_FALSE(log.Contains("cannot be written")) << "round " << round;
        for (int n = 0; n <= last; ++n) {
            ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(n), -1), n) << "round " << round;
        }
        EXPECT_GE(PlayerPrefs::GetInt("last", -1), last);
        PlayerPrefs::UseMemoryStore();
        next = last + 1;
    }
    EXPECT_GT(next, rounds);  // the children did write
}

TEST_F(PrefsDurabilityTest, NoReturnedWriteIsLostWhenTheProcessIsKilled) {
    KillWritersAndCheck(25, kNever);
}

TEST_F(PrefsDurabilityTest, KillWhileTheDiskIsFullLeavesTheFileWhole) {
    KillWritersAndCheck(8, 50);
}

}  // namespace
