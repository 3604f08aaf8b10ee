// Frame cost of the render path off-screen: a tower of 2,000 ring pieces against the
// same frame with an empty scene, the draw calls it takes, the engine's share of
// submission, and the process's peak memory. Off-screen means Mesa's llvmpipe: its
// vertex work runs inside the draw calls on this thread, so the frame and submit figures
// include software GPU work that a real GPU would do; the prepare figure is ours alone.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/detail/scene_pass.h"
#include "engine/render/gl_context.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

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

// `platforms` rings of `sectors` generated pieces, one sector of each left out as the gap.
void BuildTower(int platforms, int sectors) {
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    const float sweep = 360.0f / float(sectors);
    auto mesh = engine::MeshGen::RingSector(0.6f, 2.2f, 0.35f, 0, sweep);
    auto safe = std::make_shared<engine::Material>("Standard");
    auto deadly = std::make_shared<engine::Material>("Standard");
    deadly->SetColor("_Color", {0.9f, 0.15f, 0.2f, 1});
    for (int p = 0; p < platforms; ++p) {
        engine::GameObject& platform = engine::GameObject::Create("Platform", &tower.transform());
        platform.transform().SetLocalPosition({0, -float(p) * 2.0f, 0});
        platform.transform().SetLocalEulerAngles({0, float(p) * 37.0f, 0});
        for (int i = 1; i < sectors; ++i) {
            engine::GameObject& piece = engine::GameObject::Create("Piece", &platform.transform());
            piece.transform().SetLocalEulerAngles({0, float(i) * sweep, 0});
            piece.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
            piece.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
            piece.AddComponent<engine::MeshRenderer>().SetSharedMaterial((i + p) % 5 ? safe
                                                                                     : deadly);
        }
    }
}

void BuildScene(bool tower) {
    engine::World::Get().Reset();
    engine::GameObject& camera = engine::GameObject::Create("MainCamera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 4, -12});
    camera.AddComponent<engine::Camera>();
    engine::GameObject::Create("Sun").AddComponent<engine::Light>();
    // 200 platforms of 11 sectors with one gap each: 2,000 pieces.
    if (tower)
        BuildTower(200, 11);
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
        engine::World::Get().Tick(kFrame);
        FinishGpu(state);
    }
    state.counters["draw_calls"] = engine::render::Renderer::Get().lastFrame().drawCalls;
    state.counters["pieces"] = engine::render::Renderer::Get().lastFrame().instances;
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

BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTower2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitTower2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareTower2000)->Unit(benchmark::kMicrosecond);

// Keeps each run's CPU time so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            cpu[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double empty = reporter.cpu["BM_FrameEmptyScene"];
    const double tower = reporter.cpu["BM_FrameTower2000"];
    if (empty > 0 && tower > 0) {
        std::printf("frame CPU time, tower of 2000 pieces / empty scene: %.2f\n", tower / empty);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (ru_maxrss): %ld KiB\n", usage.ru_maxrss);
    engine::World::Get().Shutdown();
    engine::render::Renderer::Get().Attach(nullptr);
    benchmark::Shutdown();
    return 0;
}
