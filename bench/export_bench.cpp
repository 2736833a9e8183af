// korvel-export as whole processes, started and waited for as a shell would, against the Qt
// floor (minimal Qt programs drawing the same page, one A4 page of twelve staves, with QPdfWriter,
// QSvgGenerator and QImage) and, for PDF and SVG, the limit (a program without Qt writing the same
// file directly); its start-up alone (--version) against a program on Qt Core alone. Runs are
// interleaved: each round runs every program once, in a turning order, so a machine that slows down
// or speeds up weighs on all alike. Every program writes to the same folder the same way. Prints
// the medians, both ratios against their budgets and each program's peak memory. With
// KORVEL_EXPORT_ANCHOR naming another build of korvel-export, that build runs in the same rounds
// and each format's time is also given as a ratio against it.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bounded_process.h"
#include "export_page.h"
#include "interleaved_rounds.h"

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 41;
constexpr double kFloorBudget = 1.2;
constexpr double kLimitBudget = 3.0;
// PDF, SVG and --version load no Qt Gui: start-up is within a tenth of Qt Core's own.
constexpr double kCoreBudget = 1.1;

struct Program {
    std::string name;
    std::vector<std::string> arguments;
};

// The formats and the start-up a build of korvel-export is timed at, named "<prefix> pdf"...
std::vector<Program> ExportRuns(const std::string& prefix, const std::string& program) {
    return {{prefix + " pdf", ExportPage(program, Output((prefix + ".pdf").c_str()))},
            {prefix + " svg", ExportPage(program, Output((prefix + ".svg").c_str()))},
            {prefix + " png", ExportPage(program, Output((prefix + ".png").c_str()))},
            {prefix + " start-up", {program, "--version"}}};
}

const char* Anchor() {
    const char* anchor = std::getenv("KORVEL_EXPORT_ANCHOR");
    return anchor != nullptr && anchor[0] != '\0' ? anchor : nullptr;
}

std::vector<Program> Programs() {
    const std::string exportProgram = KORVEL_EXPORT;
    std::vector<Program> programs = ExportRuns("export", exportProgram);
    if (Anchor() != nullptr) {
        const std::vector<Program> anchor = ExportRuns("anchor", Anchor());
        programs.insert(programs.end(), anchor.begin(), anchor.end());
    }
    programs.insert(
        programs.end(),
        {
            {"export pdf 1000 pages",
             ExportPage(exportProgram, Output("export1000.pdf"), {"--pages", "1000"})},
            {"Qt pdf", {BARE_PDF_WRITER, Output("bare.pdf")}},
            {"Qt pdf 1000 pages", {BARE_PDF_WRITER, Output("bare1000.pdf"), "1000"}},
            {"Qt pdf, same libraries", {BARE_PDF_WRITER_SAME_LIBRARIES, Output("bare-same.pdf")}},
            {"Qt svg", {BARE_SVG_WRITER, Output("bare.svg")}},
            {"Qt png", {BARE_PNG_WRITER, Output("bare.png")}},
            {"limit pdf", {LIMIT_PAGE_WRITER, "pdf", Output("limit.pdf")}},
            {"limit svg", {LIMIT_PAGE_WRITER, "svg", Output("limit.svg")}},
            {"Qt Core start-up", {BARE_CORE_PROGRAM}},
        });
    return programs;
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
    std::printf(
        "korvel-export's start-up alone (--version, writing nothing): %.2f ms, Qt Core "
        "program %.2f ms,",
        ms("export start-up"), ms("Qt Core start-up"));
    PrintRatio(" ratio", ms("export start-up") / ms("Qt Core start-up"), kCoreBudget);
    std::printf("; peak memory %.1f / %.1f\n", peaks["export start-up"] / 1024.0,
                peaks["Qt Core start-up"] / 1024.0);
    if (Anchor() != nullptr) {
        std::printf("against the anchor build %s:", Anchor());
        for (const char* what : {"pdf", "svg", "png", "start-up"}) {
            const std::string name = what;
            std::printf(" %s %.2f / %.2f ms = %.2f;", what, ms("export " + name),
                        ms("anchor " + name), ms("export " + name) / ms("anchor " + name));
        }
        std::printf("\n");
    }
    const double exportPage = (ms("export pdf 1000 pages") - ms("export pdf")) / 999 * 1e3;
    const double qtPage = (ms("Qt pdf 1000 pages") - ms("Qt pdf")) / 999 * 1e3;
    std::printf(
        "each further PDF page: export %.2f us, Qt %.2f us (1000 pages: %.1f ms, %.1f ms)\n",
        exportPage, qtPage, ms("export pdf 1000 pages"), ms("Qt pdf 1000 pages"));
    return 0;
}
