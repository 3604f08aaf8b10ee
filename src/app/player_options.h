// The player's command line: one table of flags, one parser, and `--help` prints it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/player_prefs.h"

namespace app {

struct PrefAssignment {
    std::string key;
    engine::PrefValue value;
};

// A tap on the UI object named `name` during frame `frame` (the first frame is 1).
struct UiPress {
    std::string name;
    int frame = 1;
};

struct PlayerOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<uint32_t> seed;
    std::string dataDir;
    std::string assetsDir;  // the shipped data (its Resources/ folder); empty: the build's own
    bool dumpPrefs = false;
    std::vector<PrefAssignment> setPrefs;
    std::string logFile;
    std::string screenshot;  // PNG written after the last frame; rendering goes off-screen
    std::optional<engine::DateTime> clock;
    std::vector<UiPress> presses;
    std::vector<std::string> standIns;  // "NAME=VALUE", checked against the stand-ins' table
    bool autoplay = false;
    int levels = 1;                 // normal levels the bot wins before it stops
    std::string skill = "perfect";  // the bot's player model, a name of kSkillModels
    std::optional<int> attempts;    // per level, for a model other than perfect
    bool help = false;
    bool verbose = false;  // every log line on standard error, not only warnings and errors
    std::string lang;      // a code of kLanguageCodes; empty: the system's locale
    int width = 540;       // of the window or the screenshot
    int height = 960;
};

// The languages of the localisation table's columns, as --lang takes them.
inline constexpr const char* kLanguageCodes[] = {"en", "de", "it", "es", "pt",
                                                 "ja", "zh", "fr", "ru"};

struct ParseResult {
    PlayerOptions options;
    std::string error;  // empty when the command line is valid
};

ParseResult ParseOptions(const std::vector<std::string>& args);
void PrintHelp(std::ostream& out);

// "NAME@FRAME"; the name may itself hold '@' (the last one separates the frame).
std::optional<UiPress> ParseUiPress(const std::string& text);

// "KEY=int:5", "KEY=float:0.5", "KEY=string:text"; the key holds no tab or line break, the
// float is finite.
std::optional<PrefAssignment> ParsePrefAssignment(const std::string& text);

}  // namespace app
