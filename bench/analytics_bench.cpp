// Cost of the consent-gated analytics queue: logging an event, and one frame of draining
// with a small and a very large backlog (the per-frame cost should not grow with it), and
// the allocations of frames while a channel is idle (there should be none of its own).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "alloc_counter.h"
#include "analytics/gdpr_depend_analytics_service.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// A channel that sends into a counter once `isReady` is set.
class BenchChannel : public analytics::GdprDependAnalyticsService<BenchChannel, int> {
public:
    BenchChannel() {
        _name = "bench";
        _isLog = false;
    }
    bool isReady = false;
    long sent = 0;

protected:
    void OnInitialization() override {}
    bool CheckConditions() override { return isReady; }
    void SendEvent(const std::string&, const int& value) override { sent += value; }
};

BenchChannel& FreshChannel() {
    engine::Log::SetStderrEnabled(false);
    engine::World::Get().Reset();
    BenchChannel& channel = *BenchChannel::instance();
    engine::World::Get().Tick(1.0f / 60.0f);
    return channel;
}

void BM_LogEventSentAtOnce(benchmark::State& state) {
    BenchChannel& channel = FreshChannel();
    channel.isReady = true;
    for (auto _ : state)
        channel.LogEvent("level_complete", 1);
    benchmark::DoNotOptimize(channel.sent);
}
BENCHMARK(BM_LogEventSentAtOnce);

void BM_LogEventHeld(benchmark::State& state) {
    BenchChannel& channel = FreshChannel();
    for (auto _ : state)
        channel.LogEvent("level_complete", 1);
    state.counters["held"] = double(channel.queuedEvents());
}
BENCHMARK(BM_LogEventHeld);

// One frame sends one held event, whatever the backlog.
void BM_DrainFrame(benchmark::State& state) {
    BenchChannel& channel = FreshChannel();
    for (int64_t i = 0; i < state.range(0); ++i)
        channel.LogEvent("level_complete", 1);
    channel.isReady = true;
    engine::World::Get().Tick(1.0f / 60.0f);
    for (auto _ : state)
        engine::World::Get().Tick(1.0f / 60.0f);
    state.counters["left"] = double(channel.queuedEvents());
}
BENCHMARK(BM_DrainFrame)->Arg(1000)->Arg(100000)->Iterations(500);

// Allocations per frame with an idle channel, against an empty world.
void BM_IdleFrameAllocations(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World::Get().Reset();
    if (state.range(0) == 1) {
        BenchChannel& channel = FreshChannel();
        channel.isReady = true;
        channel.LogEvent("warm-up", 1);
    }
    engine::World::Get().Tick(1.0f / 60.0f);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        engine::World::Get().Tick(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_IdleFrameAllocations)->Arg(0)->Arg(1)->ArgNames({"channel"});

}  // namespace
