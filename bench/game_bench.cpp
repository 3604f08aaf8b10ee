// The real game, frame by frame: the player's own set-up (a prefs file in a fresh data
// folder, the stand-ins and their overlays, the bot playing), each frame timed with the heap
// allocations it made and sorted into its phase (menu, play, build, fail, finish, ad
// break). Per phase it prints the median, 99th percentile and maximum frame time and the
// allocations per frame, over all its frames and over its steady ones (past the first 60 of
// each stretch of the phase), at levels 1, 100 and 300, headless and rendered (Mesa's no-op
// driver, so a rendered frame times our side of drawing). Once in each run the ball is made
// to die, so the fail screen is measured too; the bot restarts from it.
//
//   game_bench [--frames N] [--levels 1,100,300] [--headless-only]
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/bot.h"
#include "engine/audio/synth.h"
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "game/base.h"
#include "game/mc.h"
#include "platform/overlays/overlays.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "scene/ad_break_screen.h"
#include "scene/scene_builder.h"
#include "shutdown.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Start-up (the first scene's load, consent, the first ad loads) is not what is measured.
constexpr int kStartupFrames = 300;
// The first frames of each stretch of a phase open it (a level built, a panel shown, the
// first effects cloned): the steady figure leaves them out.
constexpr int kOpeningFrames = 60;
// When the ball is made to die, in frames of play.
constexpr int kPlayFramesBeforeDeath = 1200;

enum class Phase { Menu, Play, Build, Fail, Finish, AdBreak, Count };
constexpr std::array<const char*, size_t(Phase::Count)> kPhaseNames = {
    "menu", "play", "build", "fail", "finish", "ad break"};

struct Frame {
    double micros;
    uint64_t allocations;
    bool steady;  // past the opening frames of its stretch of the phase
};

struct Options {
    int frames = 7200;
    std::vector<int> levels = {1, 100, 300};
    bool rendered = true;
};

// The screens that tell the phases apart, found again after a scene load.
class PhaseReader {
public:
    Phase Read() {
        engine::World& world = engine::World::Get();
        if (!fail_ || !finish_ || !adBreak_)
            FindScreens();
        const size_t platforms =
            game::Base::Instance() ? game::Base::Instance()->platforms.size() : 0;
        const bool built = platforms > platforms_ + 1;
        platforms_ = platforms;
        // A level is built behind the ad break, in one of its frames: that frame is a build.
        if (built)
            return Phase::Build;
        if (world.suspended() || Shown(adBreak_))
            return Phase::AdBreak;
        if (Shown(fail_))
            return Phase::Fail;
        if (Shown(finish_))
            return Phase::Finish;
        const game::mc* mc = game::mc::Instance();
        return mc && mc->isGameStarted ? Phase::Play : Phase::Menu;
    }

private:
    static bool Shown(const engine::Ref<engine::GameObject>& screen) {
        const engine::GameObject* go = screen.get();
        return go && go->activeInHierarchy();
    }
    void FindScreens() {
        engine::World::Get().ForEachSceneObject(true, false, [this](engine::GameObject& go) {
            if (go.name == "restartBTN")
                fail_ = &go;
            else if (go.name == "NextBTN")
                finish_ = &go;
            else if (go.name == scene::kAdBreakPanelName)
                adBreak_ = &go;
        });
    }

    engine::Ref<engine::GameObject> fail_, finish_, adBreak_;
    size_t platforms_ = 0;
};

void ConfigureFreshPlayer(const std::filesystem::path& dataDir, int level) {
    engine::World::Get().Reset();
    platform::ResetAll();
    engine::Application::Configure({
        .identifier = "bench.spindrop",
        .companyName = "bench",
        .version = "1.0",
        .persistentDataPath = dataDir.string(),
        .systemLanguage = engine::SystemLanguage::English,
        .operatingSystem = "Linux",
        .deviceModel = "Linux desktop",
    });
    platform::Settings::SetAssignment("android.interfaces=lo,eth0");
    platform::InstallForPlayer();
    engine::PlayerPrefs::UseFile((dataDir / "prefs.db").string());
    engine::PlayerPrefs::SetInt("currentSpirit", 1000);
    engine::PlayerPrefs::SetInt("currentLevel", level);
    engine::Clock::SetManual(engine::DateTime(2026, 1, 31, 12, 0, 0, engine::DateTimeKind::Utc));
    engine::Synth::RegisterStockClips();
    scene::RegisterScenes();
    platform::CreateOverlays();
    engine::SceneManager::LoadScene(0);
}

using Frames = std::array<std::vector<Frame>, size_t(Phase::Count)>;

// One frame timed and counted; the ball dies once after a while of play.
void RunFrames(const Options& options, Frames& frames) {
    engine::World& world = engine::World::Get();
    PhaseReader phases;
    int played = 0;
    Phase last = Phase::Count;
    int stretch = 0;  // frames of the current phase in a row
    for (int i = 0; i < kStartupFrames + options.frames; ++i) {
        const uint64_t allocationsBefore = bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        world.Tick(kFrame);
        const auto end = std::chrono::steady_clock::now();
        const uint64_t allocations = bench::AllocationCount() - allocationsBefore;
        const Phase phase = phases.Read();
        if (phase == Phase::Play && ++played == kPlayFramesBeforeDeath && game::mc::Instance())
            game::mc::Instance()->Fail();
        if (i < kStartupFrames)
            continue;
        stretch = phase == last ? stretch + 1 : 1;
        last = phase;
        const double micros = std::chrono::duration<double, std::micro>(end - start).count();
        frames[size_t(phase)].push_back({micros, allocations, stretch > kOpeningFrames});
    }
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(share * double(values.size())));
    return values[index];
}

void PrintRun(const char* mode, int level, const Frames& frames) {
    for (size_t p = 0; p < frames.size(); ++p) {
        const std::vector<Frame>& list = frames[p];
        if (list.empty())
            continue;
        std::vector<double> times;
        uint64_t allocations = 0, steadyAllocations = 0, steadyFrames = 0;
        for (const Frame& f : list) {
            times.push_back(f.micros);
            allocations += f.allocations;
            steadyAllocations += f.steady ? f.allocations : 0;
            steadyFrames += f.steady ? 1 : 0;
        }
        std::printf(
            "%-9s level %3d  %-8s %6zu frames  median %8.1f us  p99 %8.1f us  max %8.1f us"
            "  allocations/frame %7.2f  steady %6.3f over %zu\n",
            mode, level, kPhaseNames[p], list.size(), Percentile(times, 0.5),
            Percentile(times, 0.99), *std::max_element(times.begin(), times.end()),
            double(allocations) / double(list.size()),
            steadyFrames ? double(steadyAllocations) / double(steadyFrames) : 0.0,
            size_t(steadyFrames));
    }
}

void RunLevel(const Options& options, int level, engine::render::GlContext* gl) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                          ("spindrop_game_bench_" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::render::Renderer::Get().Attach(gl);
    if (gl)
        engine::Screen::SetSize(gl->width(), gl->height());
    ConfigureFreshPlayer(dataDir, level);
    std::ostringstream attempts;  // the bot's lines are not what is measured
    Frames frames;
    {
        app::Bot bot(1 << 20, attempts);
        RunFrames(options, frames);
        engine::World::Get().Shutdown();
    }
    engine::render::Renderer::Get().Attach(nullptr);
    PrintRun(gl ? "rendered" : "headless", level, frames);
    std::fflush(stdout);
    std::filesystem::remove_all(dataDir);
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--levels" && i + 1 < argc) {
            options.levels.clear();
            std::stringstream list(argv[++i]);
            for (std::string item; std::getline(list, item, ',');)
                options.levels.push_back(std::atoi(item.c_str()));
        } else if (arg == "--headless-only") {
            options.rendered = false;
        } else {
            std::fprintf(stderr,
                         "usage: game_bench [--frames N] [--levels 1,100,300] [--headless-only]\n");
            return false;
        }
    }
    return options.frames > 0 && !options.levels.empty();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("GALLIUM_NOOP", "1", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Options options;
    if (!ParseOptions(argc, argv, options))
        return 2;
    engine::Log::SetStderrEnabled(false);
    for (int level : options.levels)
        RunLevel(options, level, nullptr);
    if (options.rendered) {
        const auto gl = engine::render::GlContext::Create({.offscreen = true});
        if (!gl) {
            std::fprintf(stderr, "game_bench: no off-screen GL context; rendered runs skipped\n");
        } else {
            for (int level : options.levels)
                RunLevel(options, level, gl.get());
        }
    }
    bench::Shutdown();
    return 0;
}
