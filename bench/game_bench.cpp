// The game's own costs, headless: a frame of play as the tower grows with the level (the
// ratios should stay near 1), building the tower of level 400, and the heap allocations
// of a steady frame of play (counted by the benchmarks' operator new, engine and game
// together; the goal for game code is none).
#include <benchmark/benchmark.h>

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
#include "scene/scene_builder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game scene at `level`: in play (the ball bouncing on the first platform) or at the
// menu.
void LoadLevel(int level, bool play) {
    engine::Log::SetStderrEnabled(false);
    engine::World::Get().Reset();
    engine::PlayerPrefs::UseMemoryStore();
    engine::Clock::SetManual(engine::DateTime(2026, 1, 31, 12, 0, 0, engine::DateTimeKind::Utc));
    engine::PlayerPrefs::SetInt("currentSpirit", 50);
    engine::PlayerPrefs::SetInt("currentLevel", level);
    game::mc::go2Next = play;
    scene::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    for (int i = 0; i < 30; ++i)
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

void BM_AllocationsPerPlayFrame(benchmark::State& state) {
    LoadLevel(100, true);
    long frames = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine::World::Get().Tick(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::AllocationCount() - before) / double(frames);
}
BENCHMARK(BM_AllocationsPerPlayFrame)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
