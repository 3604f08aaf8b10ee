// Memory while parsing hostile tables: the peak of live heap bytes during CSV::loadData and
// the localisation parse, as a multiple of the file's size (goal: within 10x), and the time
// it takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "data/csv.h"
#include "data/localization_table.h"
#include "engine/core/log.h"

namespace {

// Bytes held now through operator new, and their highest value since a benchmark last reset it.
// Direct malloc calls are not counted.
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

// A zero-size request asks for one byte, because malloc(0) may return null and would be mistaken
// for exhausted memory.
void* Allocate(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    // The block's usable size, which may exceed the request, is counted, so Release can subtract
    // the same figure without a stored size.
    const long long live = liveBytes += (long long)malloc_usable_size(p);
    long long peak = peakBytes;
    // A failed exchange reloads peak, so the loop ends once this thread has stored its value or
    // another has recorded one at least as high.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void Release(void* p) {
    if (!p)
        return;
    // The size has to be read before free, while the block is still valid.
    liveBytes -= (long long)malloc_usable_size(p);
    std::free(p);
}

}  // namespace

// Replacing the global operators makes the strings and containers inside the parsers count too.
// The new and delete forms must stay paired, or liveBytes drifts.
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
        case 2: {
            std::string table;
            // One million rows of two bytes fill this exactly, so the string never regrows.
            table.reserve(2'000'000);
            for (int row = 0; row < 1'000'000; ++row)
                table += "7\n";
            return table;
        }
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
        // Taken once the input exists, so its bytes stay out of the result. Resetting the peak to
        // this level drops earlier highs: 10 MiB before and 60 MiB at the peak give 50 / 10 = 5
        // for a 10 MiB file.
        const long long before = liveBytes;
        peakBytes = before;
        table.loadDataPublic(file);
        ratio = double(peakBytes - before) / double(file.size());
        benchmark::DoNotOptimize(table.getCount());
    }
    state.counters["peak_x_file"] = ratio;
    const char* const labels[] = {"one line of commas", "line breaks only",
                                  "a million one-cell rows", "ordinary rows"};
    // The labels follow the order of the cases in Hostile, and DenseRange(0, 3) keeps the index
    // inside the array.
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_CsvLoadPeakMemory)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One 10 MB line in the localisation table: empty fields, or one-letter fields.
void BM_LocalizationParsePeakMemory(benchmark::State& state) {
    std::string file;
    if (state.range(0) == 0) {
        file.assign(kFileBytes, ';');
    } else {
        while (file.size() < kFileBytes)
            file += "x;";
    }
    double ratio = 0;
    for (auto _ : state) {
        const long long before = liveBytes;
        peakBytes = before;
        const data::LocalizationMap table =
            data::ParseLocalizationTable(file, 0, [](int, const std::string&) {});
        // The parsed map is still alive here, so the peak covers the result as well as the
        // parser's temporaries. The last iteration's ratio is the one reported.
        ratio = double(peakBytes - before) / double(file.size());
        benchmark::DoNotOptimize(table.size());
    }
    state.counters["peak_x_file"] = ratio;
    state.SetLabel(state.range(0) == 0 ? "a line of empty fields" : "a line of short fields");
}
BENCHMARK(BM_LocalizationParsePeakMemory)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
