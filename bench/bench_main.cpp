// The main of the programs that define none. It sits in the support archive, so a
// program with a main of its own never pulls it in.
#include <benchmark/benchmark.h>

#include "shutdown.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::Shutdown();
    return 0;
}
