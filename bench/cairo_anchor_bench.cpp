// korvel-export's PDF and SVG of the default design against cairo's PDF and SVG surfaces drawing
// the same ten lines on the same sheet (cairo_page_writer), as whole processes started and waited
// for as a shell would, in interleaved rounds, each writing its file as Korvel does.
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bounded_process.h"
#include "interleaved_rounds.h"

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 31;
constexpr double kBudget = 1.1;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

std::string Output(const char* name) {
    return Folder().filePath(QString::fromLatin1(name)).toStdString();
}

}  // namespace

int main() {
    BlockChildSignal();
    const std::string settings = Output("default.ini");
    if (FILE* file = std::fopen(settings.c_str(), "w")) {
        std::fputs("[Defaults]\n", file);
        std::fclose(file);
    }
    const std::map<std::string, std::vector<std::string>> programs{
        {"export pdf", {KORVEL_EXPORT, "--settings", settings, "--paper", "A4", Output("k.pdf")}},
        {"export svg", {KORVEL_EXPORT, "--settings", settings, "--paper", "A4", Output("k.svg")}},
        {"cairo pdf", {CAIRO_PAGE_WRITER, "pdf", Output("c.pdf")}},
        {"cairo svg", {CAIRO_PAGE_WRITER, "svg", Output("c.svg")}},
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
        std::printf("\n");
    }
    return 0;
}
