// A console reporter that also keeps each benchmark's time per iteration, so a program
// can print ratios measured in the same run. Keyed by "BM_Name" or "BM_Name/arg", whatever
// suffix repetitions or options add to the printed names; with repetitions the median
// counts.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Microseconds of real time per iteration; 0 when the benchmark did not run.
    double Micros(const std::string& key) const;
    // Prints "label: numerator / denominator = ratio" when both ran.
    void PrintRatio(const std::string& label, const std::string& numerator,
                    const std::string& denominator) const;

private:
    std::map<std::string, std::vector<double>> micros_;
};

}  // namespace bench
