// Steady headless frames of the real game allocate nothing: the menu, the fail screen after
// play with the bot and the ad break between levels, each after the frames that open it, in the
// player's own set-up (a prefs file, the stand-ins and their overlays). Counted by the
// benchmarks' counter of every malloc, calloc, realloc and operator new on the frame thread
// (a web request's own thread answers when the network does); not timed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "alloc_counter.h"
#include "app/bot.h"
#include "engine/audio/synth.h"
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/mc.h"
#include "meta/play_button_wait.h"
#include "platform/mediation_sdk.h"
#include "platform/overlays/overlays.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "scene/ad_break_screen.h"
#include "scene/scene_builder.h"

namespace spindrop::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCounted = 300;  // steady frames counted in each phase

class SteadyFrames : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("spindrop-steady-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        // An ad break after every win.
        std::ofstream(dataDir_ / "remote.json")
            << R"({"inter_delay": "0", "first_inter_delay": "0"})";
        engine::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        bot_.reset();
        engine::World::Get().Shutdown();
        engine::World::Get().Reset();
        platform::ResetAll();
        engine::PlayerPrefs::UseMemoryStore();
        std::filesystem::remove_all(dataDir_);
    }

    // The player's set-up at `level`, up to the start-up gate letting input through.
    void Launch(int level) {
        engine::World::Get().Reset();
        platform::ResetAll();
        engine::Application::Configure({
            .identifier = "test.spindrop",
            .companyName = "test",
            .version = "1.0",
            .persistentDataPath = dataDir_.string(),
            .systemLanguage = engine::SystemLanguage::English,
            .operatingSystem = "Linux",
            .deviceModel = "Linux desktop",
        });
        platform::Settings::SetAssignment("android.interfaces=lo,eth0");
        platform::Settings::Set("firebase.remote_config", (dataDir_ / "remote.json").string());
        platform::InstallForPlayer();
        engine::PlayerPrefs::UseFile((dataDir_ / "prefs.db").string());
        engine::PlayerPrefs::SetInt("currentSpirit", 1000);
        engine::PlayerPrefs::SetInt("currentLevel", level);
        engine::Clock::SetManual(
            engine::DateTime(2026, 1, 31, 12, 0, 0, engine::DateTimeKind::Utc));
        engine::Synth::RegisterStockClips();
        scene::RegisterScenes();
        platform::CreateOverlays();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntil([] { return meta::PlayButtonWait::GateOpen(); }, 900));
    }
    void StartBot() { bot_ = std::make_unique<app::Bot>(1 << 20, attempts_); }

    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            engine::World::Get().Tick(kFrame);
        }
        return done();
    }
    static bool Playing() {
        const game::mc* ball = game::mc::Instance();
        return ball && ball->isGameStarted && game::mc::stat == game::userstat::PLAYING;
    }
    static bool Shown(const char* name) {
        const engine::GameObject* go = engine::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    static bool AdShowing() {
        return platform::Service<platform::IMediationSdk>::Get().VisitShowingAd(
            [](const platform::ShowingAd&) {});
    }
    static bool InAdBreak() {
        return engine::World::Get().suspended() || Shown(scene::kAdBreakPanelName);
    }

    // Allocations over up to kCounted frames that begin and end in `phase` (the frame that
    // leaves it is the next phase's start); `frames` says how many were counted.
    uint64_t Count(const std::function<bool()>& phase, int& frames) {
        uint64_t allocations = 0;
        for (frames = 0; frames < kCounted && phase(); ++frames) {
            const uint64_t before = bench::AllocationCount();
            bench::Attribution trace;
            engine::World::Get().Tick(kFrame);
            if (!phase())
                break;
            allocations += bench::AllocationCount() - before;
        }
        return allocations;
    }

    std::filesystem::path dataDir_;
    std::ostringstream attempts_;
    std::unique_ptr<app::Bot> bot_;
};

TEST_F(SteadyFrames, TheMenuAllocatesNothing) {
    Launch(1);
    // Past the one-off checks of the first seconds (the ad settings' check at five).
    RunUntil([] { return false; }, 420);
    int frames = 0;
    const uint64_t allocations = Count([] { return !Playing(); }, frames);
    EXPECT_EQ(frames, kCounted);
    EXPECT_EQ(allocations, 0u);
}

// The fail screen after a long stretch of play at level 300: bounces, passes, pieces breaking
// away and the effects of each have warmed what the screen shares with play.
TEST_F(SteadyFrames, TheFailScreenAllocatesNothing) {
    Launch(300);
    StartBot();
    ASSERT_TRUE(RunUntil(Playing, 600)) << attempts_.str();
    RunUntil([] { return !Playing(); }, 750);
    bot_.reset();  // left alone, the fail screen stays
    game::mc::Instance()->Fail();
    ASSERT_TRUE(RunUntil([] { return Shown("restartBTN"); }, 600));
    RunUntil([] { return false; }, 60);
    int frames = 0;
    const uint64_t allocations = Count([] { return Shown("restartBTN"); }, frames);
    EXPECT_EQ(frames, kCounted);
    EXPECT_EQ(allocations, 0u);
}

// The countdown before the interstitial, then the ad on the screen, after a win at the first
// level; each after the frame that puts it up.
TEST_F(SteadyFrames, TheAdBreakAllocatesNothing) {
    Launch(1);
    StartBot();
    ASSERT_TRUE(RunUntil(InAdBreak, 3600)) << attempts_.str();
    RunUntil([] { return false; }, 30);
    int frames = 0;
    uint64_t allocations = Count([] { return InAdBreak() && !AdShowing(); }, frames);
    EXPECT_GE(frames, 100);
    EXPECT_EQ(allocations, 0u) << "the countdown";

    ASSERT_TRUE(RunUntil(AdShowing, 600));
    RunUntil([] { return false; }, 30);
    allocations = Count(AdShowing, frames);
    EXPECT_GE(frames, 200);
    EXPECT_EQ(allocations, 0u) << "the interstitial";
}

}  // namespace
}  // namespace spindrop::test
