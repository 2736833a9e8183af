// Start-up as whole processes, from exec to the first painted preview: Korvel against a bare Qt
// program with a menu painting the same caption and ten lines, on a private print server holding
// no queue, then 1 and then 20 queues, and with a 100 MB settings file. The two programs run in
// interleaved rounds, each bounded in time. Prints the median times and peak memory of each and
// their ratios against the budgets (time 1.05, 1.1 with the large settings file; memory 1.05).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bounded_process.h"
#include "interleaved_rounds.h"
#include "support/cups_server.h"

namespace {

constexpr double kTimeBudget = 1.05;
// The large settings file costs a message box the bare window does not show.
constexpr double kLargeSettingsTimeBudget = 1.1;
constexpr double kMemoryBudget = 1.05;
constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 31;

// False when a run failed.
bool Compare(const std::string& korvel, const std::string& bare, const char* setting,
             double timeBudget = kTimeBudget) {
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds({{"Korvel", [&] { return RunToEnd({korvel}); }},
                              {"bare Qt", [&] { return RunToEnd({bare}); }}},
                             kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return false;
    }
    const RoundSamples& k = samples["Korvel"];
    const RoundSamples& b = samples["bare Qt"];
    std::printf("%s: Korvel %.1f ms, %.0f KiB; bare Qt %.1f ms, %.0f KiB;", setting,
                Median(k.seconds) * 1e3, Median(k.peakKilobytes), Median(b.seconds) * 1e3,
                Median(b.peakKilobytes));
    PrintRatio(" time ratio", Median(k.seconds) / Median(b.seconds), timeBudget);
    PrintRatio(", memory ratio", Median(k.peakKilobytes) / Median(b.peakKilobytes), kMemoryBudget);
    std::printf("\n");
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    BlockChildSignal();
    QCoreApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    const std::string korvel = (here + "/first_paint_korvel").toStdString();
    const std::string bare = (here + "/first_paint_bare").toStdString();
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    CupsServer cups;
    if (!cups.Start() || !cups.RemoveQueue()) {
        std::fprintf(stderr, "the private print server did not start: %s\n", cups.Error().c_str());
        return 1;
    }
    if (!Compare(korvel, bare, "start-up, print server with no queue")) {
        return 1;
    }
    if (!cups.AddQueue()) {
        std::fprintf(stderr, "the queue could not be made: %s\n", cups.Error().c_str());
        return 1;
    }
    if (!Compare(korvel, bare, "start-up, print server with 1 queue")) {
        return 1;
    }
    {
        // Refused unread, as larger than a settings file may be: told in a message over the
        // default design.
        const QString folder = home.path() + "/config/korvel";
        QDir().mkpath(folder);
        QFile large(folder + "/korvel.ini");
        large.open(QIODevice::WriteOnly);
        large.write("[Defaults]\nNumberStaves=3\n");
        // In pieces: the harness stays small, since its own peak would count in the programs'.
        const QByteArray piece(1 << 20, ';');
        for (int megabyte = 0; megabyte < 100; ++megabyte) {
            large.write(piece);
        }
        large.close();
        const bool compared =
            Compare(korvel, bare, "start-up with a 100 MB settings file, print server with 1 queue",
                    kLargeSettingsTimeBudget);
        large.remove();
        if (!compared) {
            return 1;
        }
    }
    for (int queue = 2; queue <= 20; ++queue) {
        if (!cups.AddOtherQueue("korvelqueue" + std::to_string(queue))) {
            std::fprintf(stderr, "queue %d could not be made: %s\n", queue, cups.Error().c_str());
            return 1;
        }
    }
    return Compare(korvel, bare, "start-up, print server with 20 queues") ? 0 : 1;
}
