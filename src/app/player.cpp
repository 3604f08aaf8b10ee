/*
 * Starts the game from its options and returns an exit code. RunPlayer sets up the log,
 * application data, platform settings and preferences in that order, then the seed and the clock,
 * loads the first scene and hands over to RunHeadless or RunRendered. A preference dump leaves
 * before any scene is loaded. The log, preferences, random generator and clock are shared by the
 * whole engine, so they are set before the scene that may use them.
 */
#include "app/player.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/bot.h"
#include "app/ui_presses.h"
#include "app/wall_clock_pacer.h"
#include "app/window_player.h"
#include "engine/audio/synth.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/sqlite_prefs_store.h"
#include "engine/core/world.h"
#include "platform/overlays/overlays.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "scene/scene_builder.h"
#include "spindrop/build_settings.h"

namespace app {
namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

// Five characters hold language and region: zh_TW.UTF-8 is cut to zh_TW and gives Traditional,
// zh_CN gives Simplified. A null locale, C or a language not listed falls through to English.
engine::SystemLanguage LanguageFromLocale(const char* locale) {
    const std::string code = locale ? std::string(locale).substr(0, 5) : "";
    const std::string lang = code.substr(0, 2);
    if (lang == "de")
        return engine::SystemLanguage::German;
    if (lang == "it")
        return engine::SystemLanguage::Italian;
    if (lang == "es")
        return engine::SystemLanguage::Spanish;
    if (lang == "pt")
        return engine::SystemLanguage::Portuguese;
    if (lang == "ja")
        return engine::SystemLanguage::Japanese;
    if (lang == "fr")
        return engine::SystemLanguage::French;
    if (lang == "ru")
        return engine::SystemLanguage::Russian;
    if (lang == "ko")
        return engine::SystemLanguage::Korean;
    if (lang == "zh") {
        return code == "zh_TW" || code == "zh_HK" ? engine::SystemLanguage::ChineseTraditional
                                                  : engine::SystemLanguage::ChineseSimplified;
    }
    return engine::SystemLanguage::English;
}

std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0)
        return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

void ConfigureApplication(const std::string& dataDir, const std::string& lang) {
    const char* locale = lang.empty() ? std::getenv("LC_ALL") : lang.c_str();
    // An empty LC_ALL counts as unset. LANG may be missing too, and LanguageFromLocale accepts
    // that null.
    if (!locale || !*locale)
        locale = std::getenv("LANG");
    engine::Application::Configure({
        .identifier = spindrop::build::kPackageName,
        .companyName = spindrop::build::kCompanyName,
        .version = spindrop::build::kVersion,
        .persistentDataPath = dataDir,
        .systemLanguage = LanguageFromLocale(locale),
        .operatingSystem = OperatingSystem(),
        .deviceModel = "Linux desktop",
    });
}

void DumpPrefs(std::ostream& out) {
    // The store's map is ordered by key.
    for (const auto& [key, value] : engine::PlayerPrefs::store().values()) {
        out << key << '\t' << engine::PrefTypeName(value) << '\t' << engine::PrefValueText(value)
            << '\n';
    }
}

// Ticks with a fixed step until a quit is requested or the frame limit is reached; without a limit
// only the quit ends the loop. Returns the bot's result, 0 without a bot and 1 for a bot cut
// short.
int RunHeadless(const PlayerOptions& options, std::ostream& out, const Bot* bot) {
    engine::World& world = engine::World::Get();
    WallClockPacer pacer(kHeadlessFrameTime);
    int frames = 0;
    while (!engine::Application::quitRequested() && (!options.frames || frames < *options.frames)) {
        world.Tick(kHeadlessFrameTime);
        pacer.AfterFrame();
        ++frames;
    }
    // Name and count are read before Shutdown, while the world they describe is still up.
    const std::string sceneName = engine::SceneManager::GetActiveScene().name();
    const size_t objects = world.objectCount();
    world.Shutdown();
    out << "spindrop: " << frames << " frames headless, scene '" << sceneName << "', " << objects
        << " objects\n";
    if (bot && !bot->result()) {
        engine::Log::Error("Bot: the run ended before the bot was done");
        return 1;
    }
    return bot ? *bot->result() : 0;
}

}  // namespace

// An empty variable counts as unset. XDG_DATA_HOME at /data gives /data/spindrop; without it, HOME
// at /h gives /h/.local/share/spindrop, and with neither the path is relative to the working
// directory.
std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return (std::filesystem::path(xdg) / "spindrop").string();
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && *home ? home : ".";
    return (base / ".local" / "share" / "spindrop").string();
}

// Returns 2 when the log file cannot be set, 1 when a preference tool run is refused its store, 0
// after a dump, and otherwise what the run itself yields.
int RunPlayer(const PlayerOptions& options, std::ostream& out) {
    engine::Log::SetStderrLevel(options.verbose ? engine::LogLevel::Info
                                                : engine::LogLevel::Warning);
    if (!options.logFile.empty() && !engine::Log::SetFile(options.logFile)) {
        engine::Log::Error("Cannot write the log file " + options.logFile);
        return 2;
    }
    const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    ConfigureApplication(dataDir, options.lang);
    if (!options.assetsDir.empty())
        engine::Resources::SetAssetsRoot(options.assetsDir);
    // In a window the person playing closes full-screen ads; headless runs and screenshots
    // let them close themselves. A --stand-in setting still decides.
    if (!options.headless && options.screenshot.empty())
        platform::Settings::Set("mediation.auto_close", "false");
    for (const std::string& assignment : options.standIns) {
        platform::Settings::SetAssignment(assignment);
    }
    if (options.headless)
        platform::DeliverAtFrameStarts();
    platform::InstallForPlayer();
    const std::string prefsPath = (std::filesystem::path(dataDir) / "prefs.db").string();
    // A tool run that cannot reach the store must say so, not print or write defaults.
    if (options.dumpPrefs || !options.setPrefs.empty()) {
        if (const std::string refusal = engine::PrefsFileRefusal(prefsPath); !refusal.empty()) {
            engine::Log::Error("Preference file " + prefsPath + " cannot be used (" + refusal +
                               ")");
            return 1;
        }
    }
    engine::PlayerPrefs::UseFile(prefsPath);
    // Written before the dump, so a run that does both prints the new values; without a dump the
    // game goes on to start with them.
    for (const PrefAssignment& pref : options.setPrefs) {
        engine::PlayerPrefs::store().Set(pref.key, pref.value);
    }
    if (options.dumpPrefs) {
        DumpPrefs(out);
        return 0;
    }
    // Seeded before the scenes are registered and loaded, so that engine draws made while loading
    // repeat for the same seed.
    if (options.seed)
        engine::Random::InitState(*options.seed);
    // A given time wins in both modes; a windowed run without one leaves the clock as it is.
    if (options.clock)
        engine::Clock::SetManual(*options.clock);
    else if (options.headless)
        engine::Clock::SetManual(engine::Clock::UtcNow());  // dates follow the frames

    engine::Synth::RegisterStockClips();
    scene::RegisterScenes();
    platform::CreateOverlays();
    engine::SceneManager::LoadScene(0);
    const UiPresses presses(options.presses);
    std::unique_ptr<Bot> bot;
    if (options.autoplay) {
        // Without a seed the model gets seed 0, so its own stream is the same on each such run;
        // the 3 attempts match the default of BotPlayer.
        bot = std::make_unique<Bot>(options.levels, out,
                                    BotPlayer{.model = FindSkillModel(options.skill),
                                              .seed = options.seed.value_or(0),
                                              .attempts = options.attempts.value_or(3)});
    }
    if (options.headless)
        return RunHeadless(options, out, bot.get());
    const int rendered = RunRendered(options, out);
    // In a window an unfinished bot is no error: the result of RunRendered stands, where a
    // headless run returns 1.
    return bot && bot->result() ? *bot->result() : rendered;
}

}  // namespace app
