// korvel-export writing an A4 PNG of twelve staves at 300 and at 1200 dots per inch, as whole
// processes in interleaved rounds (as export_bench runs them), against the Qt floor: a minimal
// program drawing the same 60 lines on a QImage and saving it (bare_png_writer). Given an older
// build of korvel-export, runs it beside the new one in the same rounds, to tell before from
// after. Prints the medians, the ratios against their budget and each program's peak memory.
// Usage: png_export_bench [OLDER_KORVEL_EXPORT]
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bounded_process.h"
#include "export_page.h"
#include "interleaved_rounds.h"

namespace {

constexpr int kWarmUpRounds = 2;
constexpr int kRounds = 21;
// The image is drawn in bands and encoded for runs of one byte, where QImage draws it whole and
// compresses it searching for matches: this part of the floor's time at most.
constexpr double kFloorBudget = 0.3;
constexpr const char* kResolutions[] = {"300", "1200"};

struct Program {
    std::string name;
    std::vector<std::string> arguments;
};

std::vector<Program> Programs(const char* older) {
    std::vector<Program> programs;
    for (const char* dpi : kResolutions) {
        const std::string suffix = std::string(" ") + dpi + " dpi";
        const std::string file = std::string(dpi) + ".png";
        programs.push_back(
            {"export" + suffix,
             ExportPage(KORVEL_EXPORT, Output(("export" + file).c_str()), {"--dpi", dpi})});
        programs.push_back(
            {"Qt" + suffix, {BARE_PNG_WRITER, Output(("bare" + file).c_str()), dpi}});
        if (older != nullptr) {
            programs.push_back(
                {"older export" + suffix,
                 ExportPage(older, Output(("older" + file).c_str()), {"--dpi", dpi})});
        }
    }
    return programs;
}

}  // namespace

int main(int argc, char** argv) {
    BlockChildSignal();
    const char* older = argc > 1 ? argv[1] : nullptr;
    std::vector<Contender> contenders;
    for (const Program& program : Programs(older)) {
        contenders.push_back({program.name, [program] { return RunToEnd(program.arguments); }});
    }
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds(contenders, kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return 1;
    }
    const auto ms = [&](const std::string& name) { return Median(samples[name].seconds) * 1e3; };
    const auto mb = [&](const std::string& name) {
        return Largest(samples[name].peakKilobytes) / 1024.0;
    };
    std::printf("medians of %d interleaved rounds; peak memory in MB\n", kRounds);
    for (const char* dpi : kResolutions) {
        const std::string suffix = std::string(" ") + dpi + " dpi";
        std::printf("png at %s dpi: export %.1f ms, Qt floor %.1f ms,", dpi, ms("export" + suffix),
                    ms("Qt" + suffix));
        PrintRatio(" ratio", ms("export" + suffix) / ms("Qt" + suffix), kFloorBudget);
        std::printf("; peak memory %.1f / %.1f", mb("export" + suffix), mb("Qt" + suffix));
        if (older != nullptr) {
            std::printf("; older export %.1f ms (ratio %.2f), %.1f MB", ms("older export" + suffix),
                        ms("older export" + suffix) / ms("Qt" + suffix),
                        mb("older export" + suffix));
        }
        std::printf("\n");
    }
    return 0;
}
