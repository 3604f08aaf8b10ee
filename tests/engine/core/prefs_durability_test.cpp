// A child process writes preferences as fast as it can and is killed with SIGKILL at a
// random moment; every write that returned before the kill must be read back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/player_prefs.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

constexpr int kRounds = 25;

// Child: writes key "k<n>" = n and then reports n on the pipe, forever.
[[noreturn]] void WriteUntilKilled(const std::string& path, int reportFd, int start) {
    PlayerPrefs::UseFile(path);
    for (int n = start;; ++n) {
        PlayerPrefs::SetInt("k" + std::to_string(n), n);
        PlayerPrefs::SetInt("last", n);
        if (write(reportFd, &n, sizeof n) != sizeof n)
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

class PrefsDurabilityTest : public spindrop::test::EngineTest {};

TEST_F(PrefsDurabilityTest, NoReturnedWriteIsLostWhenTheProcessIsKilled) {
    const fs::path dir =
        fs::temp_directory_path() / ("spindrop-durability-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();
    std::mt19937 random(12345);
    int next = 0;

    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(path, fds[1], next);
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
        for (int n = 0; n <= last; ++n) {
            ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(n), -1), n) << "round " << round;
        }
        EXPECT_GE(PlayerPrefs::GetInt("last", -1), last);
        PlayerPrefs::UseMemoryStore();
        next = last + 1;
    }
    EXPECT_GT(next, kRounds);  // the children did write
    fs::remove_all(dir);
}

}  // namespace
