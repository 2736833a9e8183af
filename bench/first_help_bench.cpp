// The first help request as whole processes: Korvel started up to its first painted preview and
// then asked for help (F1) up to the help window's first paint, against the same start-up alone,
// in interleaved rounds. The difference of their medians is what the user waits for the first
// help; printed with both medians and the peak memory of each.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "bounded_process.h"
#include "interleaved_rounds.h"

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 21;

}  // namespace

int main(int argc, char** argv) {
    BlockChildSignal();
    QCoreApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    const std::string withHelp = (here + "/first_help_korvel").toStdString();
    const std::string startOnly = (here + "/first_paint_korvel").toStdString();
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds({{"first help", [&] { return RunToEnd({withHelp}); }},
                              {"start-up", [&] { return RunToEnd({startOnly}); }}},
                             kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return 1;
    }
    const RoundSamples& help = samples["first help"];
    const RoundSamples& start = samples["start-up"];
    std::printf(
        "first help (F1 to the help window's first paint): %.1f ms; start-up with help %.1f "
        "ms, %.0f KiB; start-up alone %.1f ms, %.0f KiB\n",
        (Median(help.seconds) - Median(start.seconds)) * 1e3, Median(help.seconds) * 1e3,
        Median(help.peakKilobytes), Median(start.seconds) * 1e3, Median(start.peakKilobytes));
    return 0;
}
