// Runs the benchmarks of a program and prints the ratio of Korvel's time to the bare Qt
// program's, each the median of its repetitions, against its budget.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                Times[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                            static_cast<double>(run.iterations));
            }
        }
    }

    // The median time of one iteration, in seconds; 0 when the benchmark did not run.
    double Median(const std::string& name) const {
        const auto found = Times.find(name);
        if (found == Times.end() || found->second.empty()) {
            return 0;
        }
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

  private:
    std::map<std::string, std::vector<double>> Times;
};

// Call after the QApplication is made. `korvel` and `bare` name the two benchmarks.
inline int RunAndCompare(int argc, char** argv, const char* what, const char* korvel,
                         const char* bare, double budget) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double korvelTime = reporter.Median(korvel);
    const double bareTime = reporter.Median(bare);
    if (korvelTime > 0 && bareTime > 0) {
        const double ratio = korvelTime / bareTime;
        std::printf("%s: Korvel %.0f us, bare Qt %.0f us, ratio %.2f (budget %.1f)%s\n", what,
                    korvelTime * 1e6, bareTime * 1e6, ratio, budget,
                    ratio <= budget ? "" : " OVER BUDGET");
    }
    return 0;
}
