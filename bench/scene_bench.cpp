// The game-sized stress case: a game-shaped scene (camera, light, a tower of the game's
// platforms, ball, the menu canvas; bench_scene.h) with 12, 100 and 400 platforms. Reports
// the headless frame, the rendered frame, the scene load, the heap it takes and the
// allocations per steady frame (all of them, and the engine's own without the GL driver's),
// each while the player drags the tower round. The rendered frame runs on Mesa's no-op
// driver unless GALLIUM_NOOP is set otherwise, so it times the engine's side of drawing,
// not software rasterising.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "bench_scene.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "ratio_reporter.h"
#include "shutdown.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 30;
constexpr int kAttributedFrames = 60;
constexpr float kDragDegrees = 0.5f;  // a frame's turn while the player drags

engine::render::GlContext* Context() {
    static std::unique_ptr<engine::render::GlContext> gl =
        engine::render::GlContext::Create({.offscreen = true});
    return gl.get();
}

// The game-shaped scene; returns the tower.
engine::Transform& BuildScene(int platforms) {
    bench::BuildCameraAndLight();
    engine::Transform& tower = bench::BuildTower(platforms);
    bench::BuildBall(platforms);
    bench::BuildScores();
    bench::BuildMenu();
    return tower;
}

void Frames(benchmark::State& state, bool rendered, bool turning = true) {
    engine::Log::SetStderrEnabled(false);
    engine::render::Renderer& renderer = engine::render::Renderer::Get();
    if (rendered && !Context()) {
        state.SkipWithError("no GL context");
        return;
    }
    renderer.Attach(rendered ? Context() : nullptr);
    engine::World& world = engine::World::Get();
    world.Reset();
    engine::Transform& tower = BuildScene(int(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) {
        tower.Rotate({0, 1, 0}, kDragDegrees);
        world.Tick(kFrame);
    }
    const bench::AllocationMeter allocations;
    uint64_t frames = 0;
    for (auto _ : state) {
        if (turning)
            tower.Rotate({0, 1, 0}, kDragDegrees);
        world.Tick(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] = allocations.perFrame(frames);
    // Untimed: the same frames again, telling the engine's allocations from the driver's.
    {
        const bench::Attribution attribution;
        const uint64_t before = bench::AllocationCount();
        const uint64_t libraryBefore = bench::LibraryAllocationCount();
        for (int i = 0; i < kAttributedFrames; ++i) {
            tower.Rotate({0, 1, 0}, kDragDegrees);
            world.Tick(kFrame);
        }
        const uint64_t all = bench::AllocationCount() - before;
        const uint64_t library = bench::LibraryAllocationCount() - libraryBefore;
        state.counters["engine_allocs_per_frame"] = double(all - library) / kAttributedFrames;
    }
    state.counters["platforms"] = double(state.range(0));
    if (rendered)
        state.counters["draw_calls"] = renderer.lastFrame().drawCalls;
    world.Reset();
    renderer.Attach(nullptr);
}

void BM_HeadlessFrame(benchmark::State& state) {
    Frames(state, false);
}
void BM_RenderedFrame(benchmark::State& state) {
    Frames(state, true);
}

// Building the scene and its first frame (Start calls, the first physics step).
void BM_SceneLoad(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::render::Renderer::Get().Attach(nullptr);
    engine::World& world = engine::World::Get();
    double heapBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Reset();
        const size_t before = bench::HeapInUse();
        state.ResumeTiming();
        BuildScene(int(state.range(0)));
        world.Tick(kFrame);
        state.PauseTiming();
        heapBytes = double(bench::HeapInUse()) - double(before);
        state.ResumeTiming();
    }
    state.counters["heap_MiB"] = heapBytes / (1024.0 * 1024.0);
    state.counters["objects"] = double(world.objectCount());
    world.Reset();
}

// A turn of the tower, as a drag does once a frame, and the rendered frame after it (which
// pays for the moved pieces), against the same frame of a still tower.
void BM_TurnTower(benchmark::State& state) {
    Frames(state, true, true);
}
void BM_StillTowerFrame(benchmark::State& state) {
    Frames(state, true, false);
}

BENCHMARK(BM_HeadlessFrame)->Arg(12)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderedFrame)->Arg(12)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneLoad)->Arg(12)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnTower)->Arg(12)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillTowerFrame)->Arg(12)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("GALLIUM_NOOP", "1", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("headless frame, 400 / 12 platforms", "BM_HeadlessFrame/400",
                        "BM_HeadlessFrame/12");
    reporter.PrintRatio("rendered frame, 400 / 12 platforms", "BM_RenderedFrame/400",
                        "BM_RenderedFrame/12");
    reporter.PrintRatio("scene load, 400 / 100 platforms", "BM_SceneLoad/400", "BM_SceneLoad/100");
    reporter.PrintRatio("a turn and its rendered frame, 400 / 12 platforms", "BM_TurnTower/400",
                        "BM_TurnTower/12");
    reporter.PrintRatio("a turn and its rendered frame / a still frame, 400 platforms",
                        "BM_TurnTower/400", "BM_StillTowerFrame/400");
    bench::Shutdown();
    return 0;
}
