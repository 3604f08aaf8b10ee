// Memory while parsing hostile tables: the peak of live heap bytes during CSV::loadData,
// as a multiple of the file's size (goal: within 10x), and the time it takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "data/csv.h"
#include "engine/core/log.h"

namespace {

std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void* Allocate(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    const long long live = liveBytes += (long long)malloc_usable_size(p);
    long long peak = peakBytes;
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void Release(void* p) {
    if (!p)
        return;
    liveBytes -= (long long)malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}

namespace {

constexpr size_t kFileBytes = 10 * 1024 * 1024;

std::string Hostile(int kind) {
    switch (kind) {
        case 0:
            return std::string(kFileBytes, ',');
        case 1:
            return std::string(kFileBytes, '\n');
        default: {
            std::string table = "index,name,value,weight\n";
            while (table.size() < kFileBytes)
                table += "17,platform piece,3.25,0.5\n";
            return table;
        }
    }
}

void BM_CsvLoadPeakMemory(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const std::string file = Hostile(int(state.range(0)));
    double ratio = 0;
    for (auto _ : state) {
        data::CSV table;
        const long long before = liveBytes;
        peakBytes = before;
        table.loadDataPublic(file);
        ratio = double(peakBytes - before) / double(file.size());
        benchmark::DoNotOptimize(table.getCount());
    }
    state.counters["peak_x_file"] = ratio;
    state.SetLabel(state.range(0) == 0   ? "one line of commas"
                   : state.range(0) == 1 ? "line breaks only"
                                         : "ordinary rows");
}
BENCHMARK(BM_CsvLoadPeakMemory)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
