// Headless time is simulated: launches of the same autoplay command, with remote values
// from a server on 127.0.0.1 that answers within milliseconds, print the same lines, write
// the same log and save the same keys, byte for byte. The player runs as its own process,
// as from the command line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/test_server.h"

extern char** environ;

namespace spindrop::test {
namespace {

struct Launch {
    std::string out;
    std::string log;
    std::string prefs;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class ReproducibleRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("spindrop-repro-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        server.http().Get("/remote.json", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            res.set_content(R"({"rate_review_delay": "0", "interstitial_interval": "20"})",
                            "application/json");
        });
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the player with `args`; its standard output goes to `out`. Returns the exit code.
    static int Spawn(const std::vector<std::string>& args, const std::filesystem::path& out) {
        std::vector<std::string> words = {SPINDROP_PLAYER};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The command every launch runs, but for its data folder.
    std::vector<std::string> Command(const std::string& data) {
        return {"--headless", "--autoplay", "--levels", "1", "--data-dir", data, "--log",
                (dir / "run.log").string(), "--clock", "2026-01-31T12:00:00Z", "--seed", "5",
                "--set-pref", "currentSpirit=int:1000",
                // Analytics refused at an earlier launch: no report goes to the stats host,
                // whose name a machine's resolver may be slow to refuse.
                "--set-pref", "_isConsentSaved=int:1", "--set-pref",
                "_isAnalyticsEnabledLastTime=int:0", "--set-pref", "_isAdsEnabledLastTime=int:1",
                "--set-pref", "Z2Rwcl9maXhfYW5sdA=int:1", "--stand-in", "mediation.consent=applies",
                "--stand-in", "android.interfaces=lo,eth0", "--stand-in",
                "firebase.remote_config=" + server.Url("/remote.json")};
    }
    // One launch on a data folder of its own, then the saved keys.
    Launch Play(int n) {
        const std::string data = (dir / ("data" + std::to_string(n))).string();
        const std::filesystem::path out = dir / "out.txt";
        Launch launch;
        EXPECT_EQ(Spawn(Command(data), out), 0);
        launch.out = ReadFile(out);
        launch.log = ReadFile(dir / "run.log");
        EXPECT_EQ(Spawn({"--data-dir", data, "--dump-prefs"}, out), 0);
        launch.prefs = ReadFile(out);
        return launch;
    }

    std::filesystem::path dir;
    TestServer server;
};

TEST_F(ReproducibleRun, LaunchesOfOneCommandMatchByteForByte) {
    const Launch first = Play(0);
    ASSERT_NE(first.out.find("level=1 result=win"), std::string::npos) << first.out;
    ASSERT_NE(first.log.find("### [FirebaseRemote]: Fetch completed successfully!"),
              std::string::npos)
        << first.log;
    ASSERT_NE(first.prefs.find("currentLevel\t"), std::string::npos) << first.prefs;
    EXPECT_EQ(first.log.find("Could not resolve host"), std::string::npos) << first.log;
    for (int n = 1; n < 3; ++n) {
        SCOPED_TRACE(n);
        const Launch again = Play(n);
        EXPECT_EQ(again.out, first.out);
        EXPECT_EQ(again.log, first.log);
        EXPECT_EQ(again.prefs, first.prefs);
    }
}

}  // namespace
}  // namespace spindrop::test
