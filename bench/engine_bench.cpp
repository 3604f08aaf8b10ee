// Cost of one frame of the engine loop with many behaviours, and of one preference write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/world.h"

namespace {

// Does next to no work in Update, so the measured time is mostly the engine's cost of reaching
// each component.
class Ticker : public engine::Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameWithUpdateComponents(benchmark::State& state) {
    engine::World& world = engine::World::Get();
    world.Reset();
    const int count = int(state.range(0));
    // Other allocations between the objects, kept alive, as a real scene's loading leaves
    // them: the components do not sit side by side in memory.
    std::vector<std::unique_ptr<char[]>> interleaved;
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("T").AddComponent<Ticker>();
        for (int k = 0; k < 3; ++k)
            interleaved.push_back(std::make_unique<char[]>(size_t(64 + (i * 37 + k * 101) % 448)));
    }
    world.Tick(1.0f / 60.0f);
    for (auto _ : state)
        world.Tick(1.0f / 60.0f);
    state.counters["components"] = count;
    state.counters["ns_per_component"] =
        benchmark::Counter(double(count) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    world.Reset();
}
BENCHMARK(BM_FrameWithUpdateComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PrefsWriteFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "spindrop-prefs-bench";
    // Clears what an interrupted run may have left, so the store starts without an old file.
    std::filesystem::remove_all(dir);
    engine::PlayerPrefs::UseFile((dir / "prefs.db").string());
    int n = 0;
    for (auto _ : state)
        engine::PlayerPrefs::SetInt("coins", ++n);
    // Moves the preferences off the file before its folder is deleted.
    engine::PlayerPrefs::UseMemoryStore();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsWriteFile)->Unit(benchmark::kMicrosecond);

void BM_PrefsWriteMemory(benchmark::State& state) {
    engine::PlayerPrefs::UseMemoryStore();
    int n = 0;
    for (auto _ : state)
        engine::PlayerPrefs::SetInt("coins", ++n);
}
BENCHMARK(BM_PrefsWriteMemory);

}  // namespace
