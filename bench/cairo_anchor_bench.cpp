// korvel-export's PDF and SVG of one A4 page of twelve staves against cairo's PDF and SVG surfaces
// drawing the same 60 lines on the same sheet (cairo_page_writer), as whole processes started and
// waited for as a shell would, in interleaved rounds, each writing its file as Korvel does; and a
// program on Qt Core alone that does nothing (bare_core_program), to tell Qt Core's own load.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bounded_process.h"
#include "export_page.h"
#include "interleaved_rounds.h"

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 31;
constexpr double kBudget = 1.1;

}  // namespace

int main() {
    BlockChildSignal();
    const std::map<std::string, std::vector<std::string>> programs{
        {"export pdf", ExportPage(KORVEL_EXPORT, Output("k.pdf"))},
        {"export svg", ExportPage(KORVEL_EXPORT, Output("k.svg"))},
        {"cairo pdf", {CAIRO_PAGE_WRITER, "pdf", Output("c.pdf")}},
        {"cairo svg", {CAIRO_PAGE_WRITER, "svg", Output("c.svg")}},
        {"Qt Core start-up", {BARE_CORE_PROGRAM}},
    };
    std::vector<Contender> contenders;
    for (const auto& [name, arguments] : programs) {
        contenders.push_back({name, [arguments] { return RunToEnd(arguments); }});
    }
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds(contenders, kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return 1;
    }
    const auto ms = [&](const std::string& name) { return Median(samples[name].seconds) * 1e3; };
    std::printf("medians of %d interleaved rounds\n", kRounds);
    for (const char* kind : {"pdf", "svg"}) {
        const std::string exported = std::string("export ") + kind;
        const std::string cairo = std::string("cairo ") + kind;
        std::printf("%s: export %.2f ms, cairo %.2f ms,", kind, ms(exported), ms(cairo));
        PrintRatio(" ratio", ms(exported) / ms(cairo), kBudget);
        // What is Qt Core's own: a program on it that draws and writes nothing, against cairo's.
        std::printf("; a bare Qt Core program %.2f ms, %.2f times cairo's\n",
                    ms("Qt Core start-up"), ms("Qt Core start-up") / ms(cairo));
    }
    return 0;
}
