// Cost of one physics step with one bouncing ball and N mesh pieces under a turning tower,
// for N = 100, 1,000 and 5,000; the ratios to N = 100 are printed after the runs.
//   Rings: root -> tower -> ring of 10 pieces -> piece (the game's layout).
//   Flat:  every piece directly under the tower.
// Each step is timed alone (manual timing, so the tower's turn before it and the timer's
// own pauses stay out); turning the tower is a figure of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mesh.h"
#include "engine/core/world.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_gen.h"
#include "shutdown.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kPiecesPerRing = 10;
constexpr float kRingSpacing = 4.0f;

std::shared_ptr<engine::Mesh> PieceMesh() {
    return engine::MeshGen::Box({2.0f, 1.0f, 1.2f}, "Piece");
}

// Builds the tower and the ball; returns the tower.
engine::Transform& BuildScene(int pieces, bool rings) {
    engine::World::Get().Reset();
    auto mesh = PieceMesh();
    GameObject& root = GameObject::Create("Game");
    GameObject& tower = GameObject::Create("Tower", rings ? &root.transform() : nullptr);
    engine::Transform* ring = nullptr;
    for (int i = 0; i < pieces; ++i) {
        const int ringIndex = i / kPiecesPerRing;
        const float angle = 36.0f * float(i % kPiecesPerRing);
        const float y = -kRingSpacing * float(ringIndex);
        if (rings && i % kPiecesPerRing == 0) {
            ring = &GameObject::Create("Ring", &tower.transform()).transform();
            ring->SetLocalPosition({0, y, 0});
        }
        GameObject& piece = GameObject::Create("Piece", rings ? ring : &tower.transform());
        const engine::Quaternion turn = engine::AngleAxis(angle, {0, 1, 0});
        piece.transform().SetLocalRotation(turn);
        piece.transform().SetLocalPosition(turn * Vector3(0, 0, 2.5f) +
                                           Vector3(0, rings ? 0 : y, 0));
        piece.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
    }
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({0, 3, 2.5f});
    ball.AddComponent<engine::Rigidbody>();
    auto& sphere = ball.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.3f);
    auto bouncy = std::make_shared<engine::PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    sphere.SetMaterial(bouncy);
    return tower.transform();
}

void RunSteps(benchmark::State& state, bool rings) {
    engine::Log::SetStderrEnabled(false);
    engine::Transform& tower = BuildScene(int(state.range(0)), rings);
    auto& physics = engine::detail::PhysicsWorld::Get();
    // The first turns make the tower the anchor of its pieces.
    for (int i = 0; i < 3; ++i) {
        tower.Rotate(Vector3(0, 1, 0), 1.5f);
        physics.Step();
    }
    for (auto _ : state) {
        tower.Rotate(Vector3(0, 1, 0), 1.5f);
        const auto start = std::chrono::steady_clock::now();
        physics.Step();
        const std::chrono::duration<double> step = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(step.count());
    }
    state.counters["pieces"] = double(state.range(0));
    engine::World::Get().Reset();
}

// Turning the tower, as the game does once a frame while the player drags, and the step
// after it.
void BM_TurnTowerRings(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::Transform& tower = BuildScene(int(state.range(0)), true);
    // Turned in two steps, the tower becomes the anchor of its pieces, as in play.
    for (int i = 0; i < 3; ++i) {
        tower.Rotate(Vector3(0, 1, 0), 1.5f);
        engine::detail::PhysicsWorld::Get().Step();
    }
    // The step after the turn pays for the moved pieces: it is timed too.
    for (auto _ : state) {
        tower.Rotate(Vector3(0, 1, 0), 1.5f);
        engine::detail::PhysicsWorld::Get().Step();
    }
    state.counters["pieces"] = double(state.range(0));
    engine::World::Get().Reset();
}

void BM_PhysicsStepRings(benchmark::State& state) {
    RunSteps(state, true);
}
void BM_PhysicsStepFlat(benchmark::State& state) {
    RunSteps(state, false);
}
BENCHMARK(BM_PhysicsStepRings)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepFlat)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnTowerRings)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Keeps every run's time per step so the ratios can be printed afterwards.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const std::string name = run.run_name.function_name;
            const int pieces = std::stoi(run.run_name.args);
            times_[name][pieces].push_back(run.real_accumulated_time / double(run.iterations) *
                                           1e6);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf(
            "\nmicroseconds per iteration (a step, or a turn), and ratio to N = 100 (16.6 ms "
            "frame: 5%% = 830 us)\n");
        for (const auto& [name, byCount] : times_) {
            const auto base = byCount.find(100);
            std::printf("%-22s", name.c_str());
            for (const auto& [pieces, runs] : byCount) {
                const double micros = Median(runs);
                const double ratio = base != byCount.end() ? micros / Median(base->second) : 0.0;
                std::printf("  N=%-5d %8.1f us (x%.2f)", pieces, micros, ratio);
            }
            std::printf("\n");
        }
    }

private:
    // Under --benchmark_repetitions the medians of the repetitions are compared.
    static double Median(std::vector<double> runs) {
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    }

    std::map<std::string, std::map<int, std::vector<double>>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    bench::Shutdown();
    return 0;
}
