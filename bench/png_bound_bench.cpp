// korvel-export writing PNGs whose cost once followed their marks, as whole processes, against a
// normal page (the export benchmarks' page, twelve staves on A4): lines 300 mm wide on a square of
// 14142 pixels at 1200 dpi (each line covers the whole image), and the densest design the options
// take at 50 dpi. Interleaved rounds, as export_bench runs them; prints each one's median time and
// largest peak resident size.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bounded_process.h"
#include "export_page.h"
#include "interleaved_rounds.h"

namespace {

constexpr int kWarmUpRounds = 1;
constexpr int kRounds = 11;
// The densest design may take at most this times a normal page's peak memory.
constexpr double kMemoryBudget = 1.5;

}  // namespace

int main() {
    BlockChildSignal();
    const std::string program = KORVEL_EXPORT;
    // The spaces are the least the engraving takes with staves 0.01 mm apart.
    const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
        {"normal page, A4 at 300 dpi", ExportPage(program, Output("normal.png"))},
        {"normal page, A4 at 50 dpi", ExportPage(program, Output("normal50.png"), {"--dpi", "50"})},
        {"wide lines: 14142 px square at 1200 dpi, --line-width 300mm, 500 staves of 9+9+9+9",
         {program, "--paper", "14142x14142px", "--dpi", "1200", "--line-width", "300mm", "--system",
          "9+9+9+9", "--staves", "500", "--between-lines", "0.01mm", "--between-staves", "0.36mm",
          "--system-space", "0.09mm", Output("wide.png")}},
        {"densest: A4 at 50 dpi, 500 staves of 9t+9t+9t+9t, 64 bars, braces",
         {program,  "--paper",        "A4",          "--dpi",
          "50",     "--system",       "9t+9t+9t+9t", "--bars",
          "64",     "--join",         "brace",       "--between-lines",
          "0.01mm", "--system-space", "0.13mm",      "--between-staves",
          "0.52mm", "--staves",       "500",         Output("dense.png")}},
    };
    std::vector<Contender> contenders;
    for (const auto& [name, arguments] : runs) {
        contenders.push_back({name, [arguments] { return RunToEnd(arguments); }});
    }
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds(contenders, kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return 1;
    }
    std::printf("medians of %d interleaved rounds; peak memory the largest of the runs\n", kRounds);
    for (const auto& [name, arguments] : runs) {
        std::printf("%s: %.1f ms, %.1f MB\n", name.c_str(), Median(samples[name].seconds) * 1e3,
                    Largest(samples[name].peakKilobytes) / 1024.0);
    }
    const double normal = Largest(samples[runs[1].first].peakKilobytes);
    const double densest = Largest(samples[runs[3].first].peakKilobytes);
    PrintRatio("densest against the normal page at 50 dpi, peak memory", densest / normal,
               kMemoryBudget);
    std::printf("\n");
    return 0;
}
