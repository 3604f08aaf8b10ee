// The bot's player models through the player itself: the same flags a balancing run
// passes, a fresh profile per run, the fail screen's revive offer tapped as a finger does.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/player.h"
#include "app/player_options.h"
#include "data/profile_encoding.h"
#include "engine/core/date_time.h"
#include "engine/core/resources.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

constexpr const char* kClock = "2026-03-01T10:00:00Z";

struct PlayerRun {
    int exit = -1;
    std::vector<std::string> lines;  // the attempt lines
    std::string prefs;               // the store afterwards, as --dump-prefs prints it
    std::string log;

    int Count(const std::string& fragment) const {
        int n = 0;
        for (const std::string& line : lines)
            n += line.find(fragment) != std::string::npos;
        return n;
    }
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }
};

// Runs `player` in a child process (each run a fresh process, as a balancing run starts
// them), its output in `path`.out; returns the exit status.
int InChild(const std::string& path, const std::function<int(std::ostream&)>& player) {
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream out(path + ".out");
        const int code = player(out);
        out.flush();
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A copy of the shipped assets under `dir` in which level 200 is a manual build of the
// hardest pool's first ring, each turned so that a ball falling through one gap lands on a
// deadly piece of the next: every model dies there, however the shipped levels are tuned.
std::string DeadlyLevel200(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    const fs::path root = dir / "deadly-assets";
    fs::remove_all(root);
    fs::create_directories(dir);
    fs::copy(engine::Resources::assetsRoot(), root, fs::copy_options::recursive);
    const fs::path table = root / "Resources" / "GradeSet.csv";
    std::vector<std::string> rows;
    std::ifstream in(table);
    for (std::string row; std::getline(in, row);)
        rows.push_back(row);
    std::string manual;
    for (int k = 0; k < 30; ++k) {
        const int tenths = (3600 - (642 * k) % 3600) % 3600;  // 64.2 degrees less each ring
        manual += (k ? "#6:0:" : "6:0:") + std::to_string(tenths / 10) + "." +
                  std::to_string(tenths % 10);
    }
    rows.at(200) = "200," + manual + ",0,0,0#0#0,0,0,0,0,0,30,0,0,0,0";
    std::ofstream out(table, std::ios::trunc);
    for (const std::string& row : rows)
        out << row << '\n';
    return root.string();
}

class BotModels : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("spindrop-bot-models-" + std::to_string(getpid()));
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }

    // One headless player on a fresh profile at 1-based `level`, past the day's bonus.
    PlayerRun Play(const std::vector<std::string>& flags, int level, int tokens = 0) {
        const std::string data = (dir_ / std::to_string(++runs_)).string();
        std::filesystem::create_directories(dir_);
        const auto clock = engine::DateTime::ParseIso(kClock);
        engine::Clock::SetManual(engine::DateTime(clock->Ticks(), engine::DateTimeKind::Utc));
        std::vector<std::string> args = {
            "--headless",
            "--autoplay",
            "--frames",
            "30000",
            "--seed",
            "3",
            "--clock",
            kClock,
            "--data-dir",
            data,
            "--stand-in",
            "android.interfaces=lo,eth0",
            "--set-pref",
            "currentLevel=int:" + std::to_string(level - 1),
            "--set-pref",
            "currentSpirit=int:100",
            "--set-pref",
            "revivemoney=int:" + std::to_string(tokens),
            "--set-pref",
            "lastrewards=string:" + data::ProfileEncoding::LaunchStamp(engine::DateTime::Now())};
        args.insert(args.end(), flags.begin(), flags.end());
        args.insert(args.end(), {"--log", data + ".log"});
        const app::ParseResult parsed = app::ParseOptions(args);
        EXPECT_EQ(parsed.error, "");
        PlayerRun run;
        run.exit = InChild(data, [&](std::ostream& out) {
            const int code = app::RunPlayer(parsed.options, out);
            app::RunPlayer(app::ParseOptions({"--data-dir", data, "--dump-prefs"}).options, out);
            return code;
        });
        std::ifstream lines(data + ".out");
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("level=", 0) == 0 || line.rfind("reward=", 0) == 0)
                run.lines.push_back(line);
            else
                run.prefs += line + "\n";
        }
        std::ifstream logFile(data + ".log");
        run.log.assign(std::istreambuf_iterator<char>(logFile), {});
        return run;
    }

    std::filesystem::path dir_;
    int runs_ = 0;
};

TEST_F(BotModels, EachModelPlaysTheSameForTheSameSeed) {
    for (const char* skill : {"expert", "casual", "novice"}) {
        const std::vector<std::string> flags = {"--skill", skill, "--attempts", "1"};
        const PlayerRun first = Play(flags, 60, 2);
        const PlayerRun second = Play(flags, 60, 2);
        ASSERT_FALSE(first.lines.empty()) << skill;
        EXPECT_EQ(first.Text(), second.Text()) << skill;
    }
}

TEST_F(BotModels, TheNoviceDiesOnALevelThePerfectBotWins) {
    // Level 120, a challenge, kills a novice at the first try in most seeds; the flawless bot
    // clears it.
    const PlayerRun perfect = Play({}, 120);
    EXPECT_EQ(perfect.exit, 0);
    EXPECT_EQ(perfect.Text(), perfect.lines.empty() ? "" : perfect.lines.front() + "\n");
    EXPECT_EQ(perfect.Count("result=win"), 1) << perfect.Text();
    const PlayerRun novice = Play({"--skill", "novice", "--attempts", "3"}, 120);
    EXPECT_GE(novice.Count("result=fail"), 1) << novice.Text();
}

// Each attempt revives at most once as its model takes revives, then dies again and
// restarts, until --attempts attempts are spent.
TEST_F(BotModels, ADeathGoesThroughTheReviveOfferAndTheRestart) {
    struct Case {
        const char* skill;
        int tokens;
        bool video;            // the mediation stand-in fills rewarded videos
        const char* revive;    // the revive each attempt takes, or null
        const char* leftover;  // the tokens saved at the end
    };
    const Case cases[] = {
        // The price is one token, as the first revive after a restart costs again.
        {"casual", 5, true, " revive=token", "revivemoney\tint\t3"},
        {"casual", 0, true, " revive=video", "revivemoney\tint\t0"},
        {"casual", 0, false, nullptr, "revivemoney\tint\t0"},
        {"novice", 5, true, " revive=video", "revivemoney\tint\t5"},
        {"expert", 5, false, " revive=token", "revivemoney\tint\t3"},
        {"expert", 0, true, nullptr, "revivemoney\tint\t0"},
    };
    const std::string deadly = DeadlyLevel200(dir_);
    for (const Case& c : cases) {
        std::vector<std::string> flags = {"--skill", c.skill,    "--attempts",
                                          "2",       "--assets", deadly};
        if (!c.video)
            flags.insert(flags.end(), {"--stand-in", "mediation.fill=0"});
        const PlayerRun run = Play(flags, 200, c.tokens);
        const std::string shown = std::string(c.skill) + " tokens " + std::to_string(c.tokens) +
                                  (c.video ? " video" : "") + "\n" + run.Text();
        EXPECT_EQ(run.exit, 1) << shown;
        EXPECT_EQ(run.Count("level=200 result=fail"), int(run.lines.size())) << shown;
        const int revived = c.revive ? run.Count(c.revive) : 0;
        EXPECT_EQ(revived, c.revive ? 2 : 0) << shown;
        EXPECT_EQ(int(run.lines.size()) - revived, 2) << "two attempts, each ended by a death\n"
                                                      << shown;
        EXPECT_EQ(run.Count("revive="), revived) << shown;
        EXPECT_NE(run.prefs.find(c.leftover), std::string::npos) << shown << run.prefs;
        EXPECT_NE(run.log.find("Bot: gave up on level=200 after 2 attempts"), std::string::npos)
            << shown;
    }
}

}  // namespace
}  // namespace spindrop::test
