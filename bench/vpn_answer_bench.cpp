// What reading a hostile VPN-check answer costs the frame thread, where it is read: the
// largest answer the transfer lets through (4 KiB), one nested past the depth limit, and
// a 10 MB one (refused by its size before any parse). Goal: far under 2 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "consent/server_response_data.h"

namespace {

std::string Answer(int kind) {
    const std::string head = R"({"isValidUser":true,"pad":)";
    switch (kind) {
        case 0:
            return head + "\"" + std::string(consent::kMaxServerResponse - head.size() - 3, 'x') +
                   "\"}";
        case 1: {
            const size_t depth = (consent::kMaxServerResponse - head.size() - 1) / 2;
            return head + std::string(depth, '[') + std::string(depth, ']') + "}";
        }
        default:
            return head + "\"" + std::string(10'000'000, 'x') + "\"}";
    }
}

void BM_ReadVpnAnswer(benchmark::State& state) {
    const std::string body = Answer(int(state.range(0)));
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(consent::ReadServerResponse(body, &error));
    }
    state.SetLabel(std::to_string(body.size()) + " bytes");
}
BENCHMARK(BM_ReadVpnAnswer)->Arg(0)->Arg(1)->Arg(2)->ArgName("padded_deep_huge");

}  // namespace

BENCHMARK_MAIN();
