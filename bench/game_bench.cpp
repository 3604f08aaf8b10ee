// The game's own costs, headless: a frame of play as the tower grows with the level (the
// ratios should stay near 1), building the tower of level 400, and the heap allocations
// of a steady frame at the menu, in play and on the fail screen (counted by the benchmarks'
// operator new, engine and game together; the goal for game code is none). The ball bounces
// at the menu and in play (at the menu on the first platform), so the allocation figures
// also say how many frames allocated at all and the most one frame did: a bounce's effects
// show as a few frames with many, a steady leak as every frame with some.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "alloc_counter.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/base.h"
#include "game/mc.h"
#include "meta/ui.h"
#include "platform/platform.h"
#include "scene/scene_builder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Ten seconds: the services' start-up (consent, advertising id, the VPN gate, the first ad
// loads) is over well before, so what follows is a steady frame.
constexpr int kSettleFrames = 600;

// The game scene at `level` after a fresh start of the services: in play (the ball
// bouncing on the first platform) or at the menu.
void LoadLevel(int level, bool play) {
    engine::Log::SetStderrEnabled(false);
    engine::World::Get().Reset();
    platform::ResetAll();
    engine::PlayerPrefs::UseMemoryStore();
    engine::Clock::SetManual(engine::DateTime(2026, 1, 31, 12, 0, 0, engine::DateTimeKind::Utc));
    engine::PlayerPrefs::SetInt("currentSpirit", 50);
    engine::PlayerPrefs::SetInt("currentLevel", level);
    game::mc::go2Next = play;
    scene::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    for (int i = 0; i < kSettleFrames; ++i)
        engine::World::Get().Tick(kFrame);
}

void BM_PlayFrame(benchmark::State& state) {
    LoadLevel(int(state.range(0)), true);
    for (auto _ : state)
        engine::World::Get().Tick(kFrame);
    state.counters["platforms"] = double(game::Base::Instance()->platforms.size());
}
BENCHMARK(BM_PlayFrame)->Arg(0)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_StartGameLevel400(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        LoadLevel(400, false);
        state.ResumeTiming();
        meta::UI::Instance()->GamePlay();
    }
}
BENCHMARK(BM_StartGameLevel400)->Unit(benchmark::kMillisecond)->Iterations(10);

// A minute of steady frames of the loaded scene: allocations per frame, the share of frames
// that allocated at all, and the most in one frame.
void CountAllocations(benchmark::State& state) {
    const uint64_t start = bench::AllocationCount();
    uint64_t last = start, most = 0;
    long frames = 0, allocating = 0;
    for (auto _ : state) {
        engine::World::Get().Tick(kFrame);
        const uint64_t now = bench::AllocationCount();
        most = std::max(most, now - last);
        allocating += now != last;
        last = now;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(last - start) / double(frames);
    state.counters["allocating_frames"] = double(allocating) / double(frames);
    state.counters["most_in_a_frame"] = double(most);
}

void BM_AllocationsPerMenuFrame(benchmark::State& state) {
    LoadLevel(100, false);
    CountAllocations(state);
}
BENCHMARK(BM_AllocationsPerMenuFrame)->Iterations(3600);

void BM_AllocationsPerPlayFrame(benchmark::State& state) {
    LoadLevel(100, true);
    CountAllocations(state);
}
BENCHMARK(BM_AllocationsPerPlayFrame)->Iterations(3600);

// The fail screen after a death: the revive offer's button and video mark check the ad
// layer as they wait.
void BM_AllocationsPerFailFrame(benchmark::State& state) {
    LoadLevel(100, true);
    game::mc::Instance()->Fail();
    for (int i = 0; i < 120; ++i)
        engine::World::Get().Tick(kFrame);
    CountAllocations(state);
}
BENCHMARK(BM_AllocationsPerFailFrame)->Iterations(3600);

}  // namespace
