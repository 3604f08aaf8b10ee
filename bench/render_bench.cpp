// Frame cost of the render path off-screen: a turning tower of 200 of the game's platforms
// under a menu canvas of the game's kind, seen from the game's camera, against the same
// frame with an empty scene; the draw calls it takes, the engine's share of submission, and
// the heap the scene takes: our bytes, the GL driver's counted apart. Off-screen means Mesa's
// llvmpipe: its vertex work runs inside the draw calls on this thread, so the frame and submit
// figures include software GPU work that a real GPU would do; the prepare figure is ours alone.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "alloc_counter.h"
#include "bench_scene.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/detail/scene_pass.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "ratio_reporter.h"
#include "shutdown.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::render::GlContext& Context() {
    static std::unique_ptr<engine::render::GlContext> gl = [] {
        engine::Log::SetStderrEnabled(false);
        auto context = engine::render::GlContext::Create({.offscreen = true});
        engine::render::Renderer::Get().Attach(context.get());
        return context;
    }();
    return *gl;
}

engine::Transform* tower_ = nullptr;  // the built tower, turned a little every frame

void BuildScene(bool tower) {
    engine::World::Get().Reset();
    bench::BuildCameraAndLight();
    // 200 of the game's platforms: about 2,500 pieces.
    tower_ = nullptr;
    if (tower) {
        tower_ = &bench::BuildTower(200);
        bench::BuildMenu();
    }
    engine::World::Get().Tick(kFrame);  // Start calls and the first upload happen here
}

// The GPU's share (llvmpipe runs on the CPU too) stays out of the timing.
void FinishGpu(benchmark::State& state) {
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
}

void Frame(benchmark::State& state, bool tower) {
    if (!Context().width())
        return;
    BuildScene(tower);
    for (auto _ : state) {
        if (tower_)
            tower_->Rotate({0, 1, 0}, 0.5f);  // as a drag turns it
        engine::World::Get().Tick(kFrame);
        FinishGpu(state);
    }
    state.counters["draw_calls"] = engine::render::Renderer::Get().lastFrame().drawCalls;
    state.counters["pieces"] = engine::render::Renderer::Get().lastFrame().instances;
    state.counters["culled"] = engine::render::Renderer::Get().lastFrame().culled;
}

void BM_FrameEmptyScene(benchmark::State& state) {
    Frame(state, false);
}
void BM_FrameTower2000(benchmark::State& state) {
    Frame(state, true);
}

// Render submission alone: gathering, sorting, instance upload and draw calls.
void BM_SubmitTower2000(benchmark::State& state) {
    if (!Context().width())
        return;
    BuildScene(true);
    for (auto _ : state) {
        engine::render::Renderer::Get().RenderFrame();
        FinishGpu(state);
    }
    state.counters["draw_calls"] = engine::render::Renderer::Get().lastFrame().drawCalls;
}

// The engine's own share of submission, without the driver's draw work: gathering the
// renderers, sorting them into batches and uploading the instance data.
void BM_PrepareTower2000(benchmark::State& state) {
    if (!Context().width())
        return;
    BuildScene(true);
    engine::render::detail::ScenePass pass;
    if (!pass.Init())
        return;
    const engine::Camera& camera = *engine::Camera::main();
    for (auto _ : state) {
        pass.Prepare(camera);
        FinishGpu(state);
    }
    state.counters["items"] = double(pass.preparedItems());
    pass.Destroy();
}

// Bytes asked for while the tower scene is built and drawn for a second, ours apart from
// the GL driver's (which keeps its own pools, outside our control).
void PrintHeapOfTheScene() {
    if (!Context().width())
        return;
    const bench::Attribution attribution;
    const uint64_t all = bench::AllocatedBytes();
    const uint64_t driver = bench::LibraryAllocatedBytes();
    BuildScene(true);
    for (int i = 0; i < 60; ++i) {
        tower_->Rotate({0, 1, 0}, 0.5f);
        engine::World::Get().Tick(kFrame);
    }
    const double driverBytes = double(bench::LibraryAllocatedBytes() - driver);
    const double ourBytes = double(bench::AllocatedBytes() - all) - driverBytes;
    std::printf(
        "heap asked for by the tower scene and 60 frames: ours %.2f MiB, the GL driver's "
        "%.2f MiB\n",
        ourBytes / (1024.0 * 1024.0), driverBytes / (1024.0 * 1024.0));
}

BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTower2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitTower2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareTower2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("frame, tower of 2000 pieces / empty scene", "BM_FrameTower2000",
                        "BM_FrameEmptyScene");
    PrintHeapOfTheScene();
    bench::Shutdown();
    return 0;
}
