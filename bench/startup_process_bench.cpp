// Start-up as whole processes, from exec to the first painted preview: Korvel against a bare Qt
// program with a menu painting the same caption and ten lines, with a private print server
// holding 1 and then 20 queues, and with a 100 MB settings file. Prints the median times, the peak memory of each and their
// ratios against the budgets (time 1.25, memory 1.2).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/cups_server.h"

namespace {

constexpr double kTimeBudget = 1.25;
constexpr double kMemoryBudget = 1.2;
constexpr int kWarmUp = 3;
constexpr int kRuns = 31;

struct Sample {
    double seconds = 0;
    long peakKilobytes = 0;
};

// Runs `program` to its end; its wall time and peak resident memory.
Sample RunOnce(const std::string& program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), status);
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The two programs in turn, so both see the same machine.
void Compare(const std::string& korvel, const std::string& bare, const char* setting) {
    for (int i = 0; i < kWarmUp; ++i) {
        RunOnce(korvel);
        RunOnce(bare);
    }
    std::vector<double> korvelTimes, bareTimes, korvelMemory, bareMemory;
    for (int i = 0; i < kRuns; ++i) {
        const Sample k = RunOnce(korvel);
        const Sample b = RunOnce(bare);
        korvelTimes.push_back(k.seconds);
        bareTimes.push_back(b.seconds);
        korvelMemory.push_back(static_cast<double>(k.peakKilobytes));
        bareMemory.push_back(static_cast<double>(b.peakKilobytes));
    }
    const double time = Median(korvelTimes) / Median(bareTimes);
    const double memory = Median(korvelMemory) / Median(bareMemory);
    std::printf(
        "%s: Korvel %.1f ms, %.0f KiB; bare Qt %.1f ms, %.0f KiB; time ratio %.2f "
        "(budget %.2f)%s, memory ratio %.2f (budget %.1f)%s\n",
        setting, Median(korvelTimes) * 1e3, Median(korvelMemory), Median(bareTimes) * 1e3,
        Median(bareMemory), time, kTimeBudget, time <= kTimeBudget ? "" : " OVER BUDGET", memory,
        kMemoryBudget, memory <= kMemoryBudget ? "" : " OVER BUDGET");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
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
    if (!cups.Start()) {
        std::fprintf(stderr, "the private print server did not start: %s\n", cups.Error().c_str());
        return 1;
    }
    Compare(korvel, bare, "start-up, print server with 1 queue");
    {
        // Refused unread, as larger than a settings file may be: told in a message over the
        // default design, not read once per key as before.
        const QString folder = home.path() + "/config/korvel";
        QDir().mkpath(folder);
        QFile large(folder + "/korvel.ini");
        large.open(QIODevice::WriteOnly);
        large.write("[Defaults]\nNumberStaves=3\n");
        large.write(QByteArray(100 << 20, ';'));
        large.close();
        Compare(korvel, bare, "start-up with a 100 MB settings file, print server with 1 queue");
        large.remove();
    }
    for (int queue = 2; queue <= 20; ++queue) {
        if (!cups.AddOtherQueue("korvelqueue" + std::to_string(queue))) {
            std::fprintf(stderr, "queue %d could not be made: %s\n", queue, cups.Error().c_str());
            return 1;
        }
    }
    Compare(korvel, bare, "start-up, print server with 20 queues");
    return 0;
}
