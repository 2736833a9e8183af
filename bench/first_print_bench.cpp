// The first Print dialog as whole processes: Korvel started up to its first painted preview and
// then asked to print (Ctrl+P) up to the Print dialog's first paint, against the same start-up
// alone, in interleaved rounds, on a private print server with one queue, the default one. The
// difference of their medians is what the user waits for the first Print dialog; printed with
// both medians and the peak memory of each.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "bounded_process.h"
#include "interleaved_rounds.h"
#include "support/cups_server.h"

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 21;

}  // namespace

int main(int argc, char** argv) {
    BlockChildSignal();
    QCoreApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    const std::string withPrint = (here + "/first_print_korvel").toStdString();
    const std::string startOnly = (here + "/first_paint_korvel").toStdString();
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    CupsServer cups;
    if (!cups.Start()) {
        std::fprintf(stderr, "the private print server did not start: %s\n", cups.Error().c_str());
        return 1;
    }
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds({{"first print", [&] { return RunToEnd({withPrint}); }},
                              {"start-up", [&] { return RunToEnd({startOnly}); }}},
                             kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return 1;
    }
    const RoundSamples& print = samples["first print"];
    const RoundSamples& start = samples["start-up"];
    std::printf(
        "first Print dialog (Ctrl+P to the dialog's first paint): %.1f ms; start-up with "
        "printing %.1f ms, %.0f KiB; start-up alone %.1f ms, %.0f KiB\n",
        (Median(print.seconds) - Median(start.seconds)) * 1e3, Median(print.seconds) * 1e3,
        Median(print.peakKilobytes), Median(start.seconds) * 1e3, Median(start.peakKilobytes));
    return 0;
}
