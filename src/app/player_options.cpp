/*
 * Turns the command-line arguments into a PlayerOptions, driven by one table that keeps a flag's
 * name, help text and handler together. ParseOptions splits an argument into name and value, finds
 * the name in the table and hands the value to that entry's handler, which checks it and stores it
 * in the options. The first error text ends the loop over the arguments; rules that span two flags
 * are checked after it. PrintHelp walks the same table, so a new entry is both parsed and listed
 * without further code.
 */
#include "app/player_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>

#include "app/bot_skill.h"
#include "platform/settings.h"

namespace app {
namespace {

// A screen smaller than this has no room for the UI; a larger one outgrows GL's limits.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

// One row of the table. Whether value is null also steers ParseOptions: a null one makes it refuse
// "--flag=x", a set one makes it demand a value.
struct Flag {
    const char* name;
    const char* value;  // placeholder shown in --help; null for a switch
    const char* help;
    // Returns an error text, or "" when the value was taken.
    std::function<std::string(PlayerOptions&, const std::string&)> apply;
};

// Reads the whole text as a decimal number or gives nothing. from_chars skips no blanks and takes
// no plus sign, so " 5" and "+5" are refused.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number out of T's range sets ec; trailing text leaves ptr short of the end, so "12x" is
    // refused and not read as 12.
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// Built on the first call and kept until the program ends, so the pointer ParseOptions takes to an
// entry stays valid.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "print this list and exit",
         [](PlayerOptions& o, const std::string&) {
             o.help = true;
             return std::string();
         }},
        {"--headless", nullptr,
         "run without a window in simulated time, 1/60 s a frame (with --clock the same "
         "flags give the same run)",
         [](PlayerOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--frames", "N", "run N frames, then quit cleanly",
         [](PlayerOptions& o, const std::string& v) {
             auto n = ParseNumber<int>(v);
             // Zero is accepted: the rendered loop then ends before its first frame.
             if (!n || *n < 0)
                 return "--frames needs a whole number of frames, not '" + v + "'";
             o.frames = *n;
             return std::string();
         }},
        {"--seed", "S", "seed of the engine's random generator",
         [](PlayerOptions& o, const std::string& v) {
             // The unsigned type does the range check: from_chars takes no minus sign for it, and
             // 4294967296 overflows.
             auto n = ParseNumber<uint32_t>(v);
             if (!n)
                 return "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
             o.seed = *n;
             return std::string();
         }},
        {"--data-dir", "DIR", "where the preference store and every file the game writes go",
         [](PlayerOptions& o, const std::string& v) {
             // The error is wrapped in std::string because a lambda without a declared return type
             // must return the same type everywhere.
             if (v.empty())
                 return std::string("--data-dir needs a folder");
             o.dataDir = v;
             return std::string();
         }},
        {"--assets", "DIR",
         "read the shipped tables and texts from DIR/Resources (a copy to try damaged data on)",
         [](PlayerOptions& o, const std::string& v) {
             std::error_code error;
             // The overload with an error code reports a missing or unreadable folder as false,
             // where the other one would throw.
             if (!std::filesystem::is_directory(std::filesystem::path(v) / "Resources", error))
                 return "--assets needs a folder holding Resources/, not '" + v + "'";
             o.assetsDir = v;
             return std::string();
         }},
        {"--dump-prefs", nullptr, "print the store as key<TAB>type<TAB>value lines and exit",
         [](PlayerOptions& o, const std::string&) {
             o.dumpPrefs = true;
             return std::string();
         }},
        {"--set-pref", "KEY=TYPE:VALUE",
         "write a preference before the first scene starts (TYPE: int, float, string); "
         "repeatable",
         [](PlayerOptions& o, const std::string& v) {
             auto assignment = ParsePrefAssignment(v);
             if (!assignment) {
                 return "--set-pref needs KEY=int:5, KEY=float:0.5 or KEY=string:text (a key "
                        "without tabs or line breaks, a finite float), not '" +
                        v + "'";
             }
             // Appended, so repeated flags add up in command-line order. Flags that fill a single
             // field overwrite it instead: the last one given wins.
             o.setPrefs.push_back(*assignment);
             return std::string();
         }},
        {"--clock", "2026-01-31T23:59:00Z",
         "start the wall clock there; headless it advances exactly with the frames",
         [](PlayerOptions& o, const std::string& v) {
             // Only the UTC form: a time without its zone would be read as local elsewhere.
             auto t = engine::DateTime::ParseIso(v);
             if (!t || t->Kind() != engine::DateTimeKind::Utc) {
                 return "--clock needs a real UTC time like 2026-01-31T23:59:00Z (every field "
                        "padded, years 1 to 9999), not '" +
                        v + "'";
             }
             o.clock = engine::DateTime(t->Ticks(), engine::DateTimeKind::Utc);
             return std::string();
         }},
        {"--screenshot", "FILE",
         "render off-screen at a fixed frame time of 1/60 s (--frames N, default 1) and write "
         "the last frame to FILE as PNG",
         [](PlayerOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("--screenshot needs a file");
             o.screenshot = v;
             return std::string();
         }},
        {"--press", "NAME@FRAME",
         "tap the UI object NAME in frame FRAME (the first is 1) through the event system: "
         "pressed at its centre, released the next frame; repeatable",
         [](PlayerOptions& o, const std::string& v) {
             auto press = ParseUiPress(v);
             if (!press)
                 return "--press needs NAME@FRAME with FRAME 1 or more, not '" + v + "'";
             o.presses.push_back(*press);
             return std::string();
         }},
        {"--stand-in", "NAME=VALUE", "a setting of a platform stand-in (listed below); repeatable",
         [](PlayerOptions& o, const std::string& v) {
             // The first '=' ends the setting's name, so the value may hold more of them. Name and
             // value are checked apart, but the text is stored whole.
             const size_t equals = v.find('=');
             if (equals == std::string::npos || equals == 0) {
                 return "--stand-in needs NAME=VALUE, not '" + v + "'";
             }
             std::string error =
                 platform::Settings::Check(v.substr(0, equals), v.substr(equals + 1));
             if (!error.empty())
                 return "--stand-in: " + error;
             o.standIns.push_back(v);
             return std::string();
         }},
        {"--autoplay", nullptr,
         "the bot plays from the saved progress: one line per attempt, exit 0 after --levels "
         "wins of normal levels, 1 when out of stamina or after 3*N attempts in all (perfect) or "
         "--attempts at one level (the other models)",
         [](PlayerOptions& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--levels", "N", "normal levels the bot wins before it stops (default 1)",
         [](PlayerOptions& o, const std::string& v) {
             auto n = ParseNumber<int>(v);
             if (!n || *n < 1)
                 return "--levels needs a whole number of levels, 1 or more, not '" + v + "'";
             o.levels = *n;
             return std::string();
         }},
        {"--skill", "NAME",
         "the bot's player model: perfect (the default, never loses), expert, casual or novice "
         "(these react, aim and turn as people do, die, revive and restart)",
         [](PlayerOptions& o, const std::string& v) {
             // Just the name is kept in the options; the lookup here serves to refuse an unknown
             // one.
             if (!FindSkillModel(v))
                 return "--skill needs perfect, expert, casual or novice, not '" + v + "'";
             o.skill = v;
             return std::string();
         }},
        {"--attempts", "K",
         "attempts per level before the bot gives up (exit 1), for a model other than perfect "
         "(default 3)",
         [](PlayerOptions& o, const std::string& v) {
             // Whether the chosen model takes a limit at all is left to the end of ParseOptions,
             // since --skill may come later on the command line.
             auto n = ParseNumber<int>(v);
             if (!n || *n < 1)
                 return "--attempts needs a whole number of attempts, 1 or more, not '" + v + "'";
             o.attempts = *n;
             return std::string();
         }},
        {"--lang", "CODE",
         "play in this language (en, de, it, es, pt, ja, zh, fr, ru); otherwise the game "
         "follows LC_ALL, then LANG",
         [](PlayerOptions& o, const std::string& v) {
             // The match is exact, so "EN" is refused. The help and error texts spell the codes
             // out themselves: a language added to kLanguageCodes must be added to both.
             for (const char* code : kLanguageCodes) {
                 if (v == code) {
                     o.lang = v;
                     return std::string();
                 }
             }
             return "--lang needs one of en, de, it, es, pt, ja, zh, fr, ru, not '" + v + "'";
         }},
        {"--size", "WxH", "the window's or the screenshot's size in pixels (default 540x960)",
         [](PlayerOptions& o, const std::string& v) {
             const size_t x = v.find('x');
             auto w = ParseNumber<int>(v.substr(0, x));
             // Without the npos test, x + 1 would wrap to 0 and the height would be read from the
             // whole text, so "640" would pass as 640x640.
             auto h = x == std::string::npos ? std::nullopt : ParseNumber<int>(v.substr(x + 1));
             // Both bounds are allowed values. In "640x480x2" the split is at the first 'x', so
             // the height's text is "480x2" and the size is refused.
             if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide) {
                 return "--size needs WIDTHxHEIGHT, each from " + std::to_string(kMinSide) +
                        " to " + std::to_string(kMaxSide) + " pixels, not '" + v + "'";
             }
             o.width = *w;
             o.height = *h;
             return std::string();
         }},
        {"--verbose", nullptr,
         "every log line on standard error (otherwise only warnings and errors)",
         [](PlayerOptions& o, const std::string&) {
             o.verbose = true;
             return std::string();
         }},
        {"--log", "FILE", "write every log line to FILE (emptied first)",
         [](PlayerOptions& o, const std::string& v) {
             if (v.empty())
                 return std::string("--log needs a file");
             o.logFile = v;
             return std::string();
         }},
    };
    return flags;
}

}  // namespace

// "Play@3" gives the name "Play" and frame 3, "a@b@12" gives "a@b" and frame 12. An empty name is
// refused.
std::optional<UiPress> ParseUiPress(const std::string& text) {
    const size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0)
        return std::nullopt;
    auto frame = ParseNumber<int>(text.substr(at + 1));
    // "Play@" fails here as well, because an empty text is no number. Frames count from 1, so 0
    // would name no frame.
    if (!frame || *frame < 1)
        return std::nullopt;
    return UiPress{text.substr(0, at), *frame};
}

// Splits at the first '=' and then at the first ':' after it, so a key can't hold '=' but a string
// value may hold both signs: "k=string:a=b:c" gives the key "k" and the value "a=b:c".
std::optional<PrefAssignment> ParsePrefAssignment(const std::string& text) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        return std::nullopt;
    const std::string key = text.substr(0, equals);
    // --dump-prefs prints key<TAB>type<TAB>value lines: such a key would break them.
    if (key.find_first_of("\t\r\n") != std::string::npos)
        return std::nullopt;
    const std::string typed = text.substr(equals + 1);
    const size_t colon = typed.find(':');
    // The type is required and never inferred from the value: "k=5" is refused.
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string type = typed.substr(0, colon);
    const std::string value = typed.substr(colon + 1);
    if (type == "int") {
        auto n = ParseNumber<int>(value);
        if (!n)
            return std::nullopt;
        return PrefAssignment{key, *n};
    }
    if (type == "float") {
        char* end = nullptr;
        const float f = std::strtof(value.c_str(), &end);
        // strtof reads nothing from an empty text and leaves end at its start, which is also its
        // end, so emptiness needs its own test or "k=float:" would pass as 0. The last test
        // refuses "inf", "nan" and numbers too large for a float, such as 1e99.
        if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(f))
            return std::nullopt;
        return PrefAssignment{key, f};
    }
    // The text is taken as it is, and may be empty: "k=string:" stores an empty string.
    if (type == "string")
        return PrefAssignment{key, value};
    return std::nullopt;
}

// Takes the flags alone, without the program's name. When error is set, options still holds what
// the earlier flags stored, so callers must look at error first. --help doesn't stop the parsing:
// a bad flag after it is still an error.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first '=' separates the flag from its value: "--set-pref=k=int:5" gives
        // "--set-pref" and "k=int:5". Without one, equals is npos and substr returns the whole
        // argument as the name.
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const Flag* flag = nullptr;
        for (const Flag& f : Flags()) {
            if (name == f.name)
                flag = &f;
        }
        if (!flag) {
            result.error = "unknown flag '" + arg + "'";
            return result;
        }
        std::string value;
        // A value comes from behind the '=' or else from the next argument. "--data-dir=" counts
        // as given but empty, and is left to the handler to refuse.
        if (flag->value) {
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // Moving i on keeps the value from being read as a flag in the next round. It is
                // taken whatever it looks like, so in "--frames -5" the -5 reaches the handler,
                // which refuses it.
                value = args[++i];
            } else {
                result.error = std::string(flag->name) + " needs a value (" + flag->value + ")";
                return result;
            }
        } else if (equals != std::string::npos) {
            result.error = std::string(flag->name) + " takes no value";
            return result;
        }
        // A switch's handler gets an empty value and ignores it.
        result.error = flag->apply(result.options, value);
        if (!result.error.empty())
            return result;
    }
    // Rules between two flags wait until the loop is done, so that the order of the flags makes no
    // difference.
    if (result.options.headless && !result.options.screenshot.empty()) {
        result.error = "--screenshot renders frames, so it cannot run --headless";
    }
    // The flawless bot keeps its cap over the whole run; a cap per level would change it.
    if (result.options.attempts && result.options.skill == kSkillModels[0].name) {
        // The skill starts out as perfect, so --attempts without --skill ends here too. If the
        // screenshot rule above also failed, this text replaces its error.
        result.error = "--attempts applies to --skill expert, casual or novice, not perfect";
    }
    return result;
}

void PrintHelp(std::ostream& out) {
    out << "Usage: spindrop [flags]\n\nFlags:\n";
    for (const Flag& f : Flags()) {
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        // Pads the left column to 34 characters so that the help texts line up. A longer entry
        // would keep its length and push its own help text to the right; resize without the test
        // would cut it short.
        if (left.size() < 34)
            left.resize(34, ' ');
        out << left << ' ' << f.help << '\n';
    }
    out << "\nStand-in settings (--stand-in NAME=VALUE), shown with their defaults:\n";
    platform::Settings::PrintTable(out);
}

}  // namespace app
