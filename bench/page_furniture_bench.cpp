// korvel-export writing one A4 page of a grand staff with its clefs, a title, a lyric line under
// each stave and a page number, as whole processes, against the same page without them; and the
// first run of the furnished page, before any warm-up, which loads the music font and the text
// font from the disk for the first time in this process tree. Runs are interleaved, so a
// machine that slows down weighs on both alike.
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
constexpr double kBudget = 1.2;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

std::vector<std::string> Page(const char* file, std::vector<std::string> furniture) {
    std::vector<std::string> arguments{KORVEL_EXPORT, "--paper", "A4",       "--preset",
                                       "piano",       "--clefs", "none+none"};
    arguments.insert(arguments.end(), furniture.begin(), furniture.end());
    arguments.push_back(Folder().filePath(QString::fromLatin1(file)).toStdString());
    return arguments;
}

}  // namespace

int main() {
    BlockChildSignal();
    for (const char* kind : {"pdf", "png"}) {
        const std::string bare = std::string("bare.") + kind;
        const std::string furnished = std::string("furnished.") + kind;
        const std::vector<std::string> without = Page(bare.c_str(), {});
        const std::vector<std::string> with =
            Page(furnished.c_str(), {"--clefs", "treble+bass", "--title", "Etudes", "--lyrics",
                                     "stave", "--page-numbers", "page"});
        const RunOutcome first = RunToEnd(with);
        if (first.seconds < 0) {
            std::fprintf(stderr, "the furnished %s page could not be written\n", kind);
            return 1;
        }
        const double firstMs = first.seconds * 1e3;
        std::map<std::string, RoundSamples> samples =
            RunInterleavedRounds({{"without", [&] { return RunToEnd(without); }},
                                  {"with", [&] { return RunToEnd(with); }}},
                                 kWarmUpRounds, kRounds);
        if (samples.empty())
            return 1;
        const double withMs = Median(samples["with"].seconds) * 1e3;
        const double withoutMs = Median(samples["without"].seconds) * 1e3;
        std::printf(
            "%s, A4 piano page with clefs, title, lyric lines and page number: %.2f ms, "
            "without them %.2f ms,",
            kind, withMs, withoutMs);
        PrintRatio(" ratio", withMs / withoutMs, kBudget);
        std::printf("; the first run, fonts loaded for the first time: %.2f ms\n", firstMs);
    }
    return 0;
}
