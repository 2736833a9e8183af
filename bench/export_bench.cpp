// korvel-export as whole processes, started and waited for as a shell would, against the
// minimal Qt program bare_pdf_writer writing the same ten lines: one A4 page of the default
// design, and twenty pages. Prints each ratio of the medians with its budget of 1.2, and the peak
// memory of each program.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "ratio_reporter.h"

extern char** environ;

namespace {

constexpr double kBudget = 1.2;

// Runs `arguments` to its end; its peak resident memory in kilobytes, or -1 when it failed.
long RunToEnd(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

std::string Output(const char* name) {
    return Folder().filePath(QString::fromLatin1(name)).toStdString();
}

void RunEach(benchmark::State& state, const std::vector<std::string>& arguments) {
    long peak = 0;
    for (auto _ : state) {
        peak = RunToEnd(arguments);
        if (peak < 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    state.counters["peak_kB"] = static_cast<double>(peak);
}

void ExportOnePage(benchmark::State& state) {
    RunEach(state, {KORVEL_EXPORT, "--paper", "A4", Output("export.pdf")});
}
void BareOnePage(benchmark::State& state) {
    RunEach(state, {BARE_PDF_WRITER, Output("bare.pdf")});
}
void ExportTwentyPages(benchmark::State& state) {
    RunEach(state, {KORVEL_EXPORT, "--paper", "A4", "--pages", "20", Output("export20.pdf")});
}
void BareTwentyPages(benchmark::State& state) {
    RunEach(state, {BARE_PDF_WRITER, Output("bare20.pdf"), "20"});
}
// The minimal program with the Qt libraries korvel-export loads (Widgets and PrintSupport for the
// validators' messages and the printer; Svg): what loading them costs.
void BareOnePageSameLibraries(benchmark::State& state) {
    RunEach(state, {BARE_PDF_WRITER_SAME_LIBRARIES, Output("bare-same.pdf")});
}
// Without --paper: the default printer's paper, asked of the print system.
void ExportPrintersPaper(benchmark::State& state) {
    RunEach(state, {KORVEL_EXPORT, Output("printer.pdf")});
}

BENCHMARK(ExportOnePage)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
BENCHMARK(BareOnePage)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
BENCHMARK(ExportTwentyPages)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
BENCHMARK(BareTwentyPages)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
BENCHMARK(BareOnePageSameLibraries)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
BENCHMARK(ExportPrintersPaper)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();

void PrintRatio(const RatioReporter& reporter, const char* what, const char* korvel,
                const char* bare) {
    const double korvelTime = reporter.Median(korvel);
    const double bareTime = reporter.Median(bare);
    if (korvelTime > 0 && bareTime > 0) {
        const double ratio = korvelTime / bareTime;
        std::printf("%s: korvel-export %.1f ms, bare Qt %.1f ms, ratio %.2f (budget %.1f)%s\n",
                    what, korvelTime * 1e3, bareTime * 1e3, ratio, kBudget,
                    ratio <= kBudget ? "" : " OVER BUDGET");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "one A4 page to PDF", "ExportOnePage", "BareOnePage");
    PrintRatio(reporter, "twenty A4 pages to PDF", "ExportTwentyPages", "BareTwentyPages");
    PrintRatio(reporter, "one A4 page, the yardstick loading the same Qt libraries",
               "ExportOnePage", "BareOnePageSameLibraries");
    std::printf("LilyPond engraving the same page: not measured, LilyPond is not installed\n");
    return 0;
}
