/*
 * Collects per-iteration times while the benchmarks run, then answers ratio queries once they are
 * done. Repetitions of one benchmark land under the same key, so Micros can take their median.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregate rows (mean, median) would count repetitions twice; zero iterations would
        // divide by zero below.
        if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred)
            continue;
        std::string key = run.run_name.function_name;
        if (!run.run_name.args.empty())
            key += "/" + run.run_name.args;
        // Total seconds become microseconds per iteration: 0.002 s over 1,000 iterations gives 2.
        micros_[key].push_back(run.real_accumulated_time / double(run.iterations) * 1e6);
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::Micros(const std::string& key) const {
    const auto it = micros_.find(key);
    if (it == micros_.end() || it->second.empty())
        return 0.0;
    std::vector<double> sorted = it->second;
    std::sort(sorted.begin(), sorted.end());
    const size_t mid = sorted.size() / 2;
    // An even count averages the middle two: 1, 2, 3, 10 gives 2.5.
    return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

void RatioReporter::PrintRatio(const std::string& label, const std::string& numerator,
                               const std::string& denominator) const {
    const double top = Micros(numerator);
    const double bottom = Micros(denominator);
    if (top <= 0 || bottom <= 0)
        return;
    std::printf("%s: %.1f us / %.1f us = %.2f\n", label.c_str(), top, bottom, top / bottom);
}

}  // namespace bench
