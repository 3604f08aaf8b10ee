// The player's flag checks: each bad value is refused with a message naming the flag, and
// values at their limits are taken.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/player.h"
#include "app/player_options.h"
#include "engine/core/resources.h"
#include "support/engine_fixture.h"

namespace {

// The unnamed namespace keeps this type apart from the struct of the same name in another test
// file.
struct FlagCase {
    std::vector<std::string> args;
    const char* refusal;  // a fragment of the error, or null when the flags are taken
};

TEST(PlayerFlagChecks, BadValuesAreRefusedAndLimitsTaken) {
    // The --clock rows want fixed-width text with a closing Z, a year from 0001 to 9999 and a day
    // the calendar has: 2024-02-29 is taken because 2024 is a leap year, 2025-02-29 is refused.
    // Hour 24, minute 60 and second 60 each go one past the limit. 2026--1-10 and +026-01-31 have
    // the right length but a sign where a digit belongs.
    const char* const clock = "--clock needs a real UTC time";
    // The int rows sit at the 32-bit limits: -2147483648 is taken and 2147483648 refused. 3.4e38
    // still fits a float, while 1e39 is beyond its range of about 3.4028e38. A tab or line break
    // is refused in a key, but a tab inside a string value is taken.
    const char* const pref = "--set-pref needs KEY=int:5";
    // Limits are inclusive: a fill of 1 and a delay of 3600 pass, 1.01 and 3600.5 do not. The nan
    // row matters because nan is neither below 0 nor above 1, so a plain pair of comparisons would
    // let it through, and 1e400 overflows a double. The load error may be negative, unlike the
    // failure count. --attempts depends on another flag: the valid count 2 is refused both alone
    // and with the perfect skill.
    const FlagCase cases[] = {
        {{"--clock", "2026-01-31T23:59:00Z"}, nullptr},
        {{"--clock", "2024-02-29T00:00:00Z"}, nullptr},
        {{"--clock", "0001-01-01T00:00:00Z"}, nullptr},
        {{"--clock", "9999-12-31T23:59:59Z"}, nullptr},
        {{"--clock", "2026-02-30T12:00:00Z"}, clock},
        {{"--clock", "2025-02-29T12:00:00Z"}, clock},
        {{"--clock", "2026-04-31T12:00:00Z"}, clock},
        {{"--clock", "2026-01-31T24:00:00Z"}, clock},
        {{"--clock", "2026-01-31T23:60:00Z"}, clock},
        {{"--clock", "2026-01-31T23:59:60Z"}, clock},
        {{"--clock", "2026-00-10T00:00:00Z"}, clock},
        {{"--clock", "2026-01-00T00:00:00Z"}, clock},
        {{"--clock", "0000-01-01T00:00:00Z"}, clock},
        {{"--clock", "2026--1-10T00:00:00Z"}, clock},
        {{"--clock", "2026-01-31T23:59:00"}, clock},
        {{"--clock", "2026-01-31"}, clock},
        {{"--clock", "2026-1-31T23:59:00Z"}, clock},
        {{"--clock", "2026-01-31T3:59:00Z"}, clock},
        {{"--clock", "12026-01-31T23:59:00Z"}, clock},
        {{"--clock", "2026-01-31T23:59:00Zjunk"}, clock},
        {{"--clock", "+026-01-31T23:59:00Z"}, clock},
        {{"--stand-in", "mediation.fill=0"}, nullptr},
        {{"--stand-in", "mediation.fill=1"}, nullptr},
        {{"--stand-in", "mediation.fill=1.01"}, "mediation.fill needs a share from 0 to 1"},
        {{"--stand-in", "mediation.fill=-0.1"}, "mediation.fill needs a share"},
        {{"--stand-in", "mediation.fill=nan"}, "mediation.fill needs a share"},
        {{"--stand-in", "mediation.load_delay=0"}, nullptr},
        {{"--stand-in", "mediation.load_delay=-1"}, "mediation.load_delay needs a finite number"},
        {{"--stand-in", "mediation.load_delay=3600"}, nullptr},
        {{"--stand-in", "mediation.load_delay=3600.5"}, "from 0 to 3600"},
        {{"--stand-in", "mediation.init_delay=1e10"}, "mediation.init_delay needs a finite"},
        {{"--stand-in", "firebase.fetch_timeout=3600"}, nullptr},
        {{"--stand-in", "firebase.fetch_timeout=3601"}, "needs a whole number of seconds"},
        {{"--stand-in", "mediation.ad_duration=inf"}, "mediation.ad_duration needs a finite"},
        {{"--stand-in", "adid.gaid_failures=0"}, nullptr},
        {{"--stand-in", "adid.gaid_failures=2147483647"}, nullptr},
        {{"--stand-in", "adid.gaid_failures=-1"}, "adid.gaid_failures needs a whole number from 0"},
        {{"--stand-in", "adid.gaid_failures=2147483648"}, "adid.gaid_failures needs a whole"},
        {{"--stand-in", "mediation.load_error=-2147483648"}, nullptr},
        {{"--stand-in", "mediation.load_error=2147483648"}, "mediation.load_error needs a whole"},
        {{"--stand-in", "mediation.revenue=1e400"}, "mediation.revenue needs a finite number"},
        {{"--assets", engine::Resources::assetsRoot()}, nullptr},
        {{"--assets", "/proc/spindrop-no-such-folder"},
         "--assets needs a folder holding Resources/"},
        {{"--set-pref", "coins=int:-2147483648"}, nullptr},
        {{"--set-pref", "coins=int:2147483648"}, pref},
        {{"--set-pref", "speed=float:3.4e38"}, nullptr},
        {{"--set-pref", "speed=float:1e39"}, pref},
        {{"--set-pref", "speed=float:inf"}, pref},
        {{"--set-pref", "speed=float:nan"}, pref},
        {{"--set-pref", "a\tb=int:1"}, pref},
        {{"--set-pref", "a\nb=int:1"}, pref},
        {{"--set-pref", "a\rb=string:x"}, pref},
        {{"--set-pref", "name=string:tab\tinside the value"}, nullptr},
        {{"--skill", "novice", "--attempts", "1"}, nullptr},
        {{"--skill", "genius"}, "--skill needs perfect, expert, casual or novice"},
        {{"--skill", "casual", "--attempts", "0"}, "--attempts needs a whole number"},
        {{"--attempts", "2"}, "--attempts applies to --skill expert, casual or novice"},
        {{"--skill", "perfect", "--attempts", "2"}, "--attempts applies to"},
    };
    for (const FlagCase& c : cases) {
        const app::ParseResult result = app::ParseOptions(c.args);
        // PrintToString quotes each word and escapes tabs and line breaks, so the --set-pref rows
        // with such characters stay readable in a failure message.
        const std::string shown = testing::PrintToString(c.args);
        if (!c.refusal) {
            EXPECT_EQ(result.error, "") << shown;
        } else {
            EXPECT_NE(result.error.find(c.refusal), std::string::npos)
                << shown << " gave '" << result.error << "'";
        }
    }
}

TEST(PlayerFlagChecks, HelpShowsTheRangeOfSettings) {
    // The help text has to state the same ranges that the table above checks, so a changed limit
    // needs a change in both places.
    std::ostringstream help;
    app::PrintHelp(help);
    EXPECT_NE(help.str().find("spread evenly (0 to 1)"), std::string::npos);
    EXPECT_NE(help.str().find("seconds an ad load takes (0 to 3600)"), std::string::npos);
}

// Tests that run the player need the engine fixture and its log; the flag checks above only parse
// and do without it.
class PlayerLogFlag : public spindrop::test::EngineTest {};

TEST_F(PlayerLogFlag, ALogFileThatCannotBeOpenedEndsTheRunWithExitTwo) {
    app::PlayerOptions options;
    options.headless = true;
    options.frames = 1;
    // Folders cannot be created under /proc, not even by root, so opening this file fails whoever
    // runs the test.
    options.logFile = "/proc/spindrop-no-such-folder/run.log";
    std::ostringstream out;
    EXPECT_EQ(app::RunPlayer(options, out), 2);
    EXPECT_TRUE(log.Contains("Cannot write the log file /proc/spindrop-no-such-folder/run.log"));
}

// A FIFO where the store lives: a tool run says why and fails rather than show defaults.
TEST_F(PlayerLogFlag, DumpAndSetPrefsRefuseAStoreThatIsNotARegularFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("spindrop-fifo-" + std::to_string(::getpid()));
    // A leftover from an earlier process with the same id would make mkfifo fail, because it
    // refuses a path that exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string store = (dir / "prefs.db").string();
    ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
    // The first pass dumps the preferences, the second sets one; both have to stop at the FIFO.
    for (const bool dump : {true, false}) {
        // Cleared on each pass, so the second run cannot pass on the message that the first one
        // logged.
        log.Clear();
        app::PlayerOptions options;
        options.headless = true;
        options.dataDir = dir.string();
        options.dumpPrefs = dump;
        if (!dump)
            options.setPrefs.push_back({"currentCoin", 5});
        std::ostringstream out;
        EXPECT_EQ(app::RunPlayer(options, out), 1);
        // An empty output shows that the dump printed no default values in place of the store it
        // could not read.
        EXPECT_EQ(out.str(), "");
        EXPECT_TRUE(log.Contains("Preference file " + store +
                                 " cannot be used (a FIFO, not a regular file)"));
    }
    // Neither run may have replaced the FIFO with a regular file of its own.
    EXPECT_TRUE(std::filesystem::is_fifo(store));
    std::filesystem::remove_all(dir);
}

}  // namespace
