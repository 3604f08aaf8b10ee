// The tail of preference writes: 20,000 writes to the file store, each timed on its own,
// reporting the mean, the 99.9th percentile and the maximum (in microseconds). A write
// that ran a checkpoint with its fsync would show here as a millisecond-long outlier.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/player_prefs.h"

namespace {

constexpr int kWrites = 20000;

void BM_PrefsWriteTail(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "spindrop-prefs-tail-bench";
    std::vector<double> micros(kWrites);
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i)
        keys.push_back("key" + std::to_string(i));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        engine::PlayerPrefs::UseFile((dir / "prefs.db").string());
        for (int i = 0; i < kWrites; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine::PlayerPrefs::SetInt(keys[size_t(i) % keys.size()], i);
            const auto end = std::chrono::steady_clock::now();
            micros[size_t(i)] = std::chrono::duration<double, std::micro>(end - start).count();
        }
        engine::PlayerPrefs::UseMemoryStore();
    }
    std::filesystem::remove_all(dir);
    const double mean = std::accumulate(micros.begin(), micros.end(), 0.0) / kWrites;
    std::sort(micros.begin(), micros.end());
    state.counters["mean_us"] = mean;
    state.counters["p99.9_us"] = micros[size_t(kWrites * 999 / 1000)];
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_PrefsWriteTail)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
