// korvel-export as whole processes, started and waited for as a shell would, against the Qt
// floor (minimal Qt programs drawing the same ten lines with QPdfWriter, QSvgGenerator and
// QImage) and, for PDF and SVG, the limit (a program without Qt writing the same file directly).
// Runs are interleaved: each round runs every program once, in a turning order, so a machine
// that slows down or speeds up weighs on all alike. Every program writes to the same folder the
// same way. Prints the medians, both ratios against their budgets and each program's peak memory.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bounded_process.h"
#include "interleaved_rounds.h"
#include "temporary_outputs.h"

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 31;
constexpr double kFloorBudget = 1.2;
constexpr double kLimitBudget = 3.0;

struct Program {
    std::string name;
    std::vector<std::string> arguments;
};

std::vector<Program> Programs() {
    const std::string exportProgram = KORVEL_EXPORT;
    return {
        {"export pdf", {exportProgram, "--paper", "A4", Output("export.pdf")}},
        {"export svg", {exportProgram, "--paper", "A4", Output("export.svg")}},
        {"export png", {exportProgram, "--paper", "A4", Output("export.png")}},
        {"export start-up", {exportProgram, "--version"}},
        {"export pdf 1000 pages",
         {exportProgram, "--paper", "A4", "--pages", "1000", Output("export1000.pdf")}},
        {"Qt pdf", {BARE_PDF_WRITER, Output("bare.pdf")}},
        {"Qt pdf 1000 pages", {BARE_PDF_WRITER, Output("bare1000.pdf"), "1000"}},
        {"Qt pdf, same libraries", {BARE_PDF_WRITER_SAME_LIBRARIES, Output("bare-same.pdf")}},
        {"Qt svg", {BARE_SVG_WRITER, Output("bare.svg")}},
        {"Qt png", {BARE_PNG_WRITER, Output("bare.png")}},
        {"limit pdf", {LIMIT_PAGE_WRITER, "pdf", Output("limit.pdf")}},
        {"limit svg", {LIMIT_PAGE_WRITER, "svg", Output("limit.svg")}},
    };
}

}  // namespace

int main() {
    BlockChildSignal();
    std::vector<Contender> contenders;
    for (const Program& program : Programs()) {
        contenders.push_back({program.name, [program] { return RunToEnd(program.arguments); }});
    }
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds(contenders, kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return 1;
    }
    std::map<std::string, long> peaks;
    for (const auto& [name, sampled] : samples) {
        peaks[name] = static_cast<long>(Largest(sampled.peakKilobytes));
    }
    const auto ms = [&](const std::string& name) { return Median(samples[name].seconds) * 1e3; };
    std::printf("medians of %d interleaved rounds; peak memory in MB\n", kRounds);
    const struct {
        const char* what;
        const char* floor;
        const char* limit;
    } rows[] = {{"pdf", "Qt pdf", "limit pdf"},
                {"svg", "Qt svg", "limit svg"},
                {"png", "Qt png", nullptr},
                {"pdf", "Qt pdf, same libraries", "limit pdf"}};
    for (const auto& row : rows) {
        const std::string exported = std::string("export ") + row.what;
        std::printf("%s against %s: export %.2f ms, Qt floor %.2f ms,", row.what, row.floor,
                    ms(exported), ms(row.floor));
        PrintRatio(" ratio", ms(exported) / ms(row.floor), kFloorBudget);
        if (row.limit != nullptr) {
            std::printf("; limit %.2f ms,", ms(row.limit));
            PrintRatio(" ratio", ms(exported) / ms(row.limit), kLimitBudget);
        }
        std::printf("; peak memory %.1f / %.1f", peaks[exported] / 1024.0,
                    peaks[row.floor] / 1024.0);
        if (row.limit != nullptr) {
            std::printf(" / %.1f", peaks[row.limit] / 1024.0);
        }
        std::printf("\n");
    }
    std::printf("korvel-export's start-up alone (--version, writing nothing): %.2f ms\n",
                ms("export start-up"));
    const double exportPage = (ms("export pdf 1000 pages") - ms("export pdf")) / 999 * 1e3;
    const double qtPage = (ms("Qt pdf 1000 pages") - ms("Qt pdf")) / 999 * 1e3;
    std::printf(
        "each further PDF page: export %.2f us, Qt %.2f us (1000 pages: %.1f ms, %.1f ms)\n",
        exportPage, qtPage, ms("export pdf 1000 pages"), ms("Qt pdf 1000 pages"));
    return 0;
}
