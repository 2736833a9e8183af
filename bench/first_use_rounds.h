// The first use of a part the program loads when first needed, as whole processes: the program
// started up to its first painted preview and then asked for that use up to its window's first
// paint, against the same start-up alone, in interleaved rounds. The difference of their medians
// is what the user waits for the first use; printed with both medians and each peak memory.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "bounded_process.h"
#include "interleaved_rounds.h"

// What is measured: the program beside the benchmark that starts up and then makes the use, how
// the use is told ("first help (F1 to the help window's first paint)") and what the start-up
// with it is called ("help").
struct FirstUse {
    const char* program;
    const char* told;
    const char* with;
};

// Both sides run with a home, configuration and cache of their own in `home`, on the offscreen
// platform unless another is asked for.
inline void UseOwnHome(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Runs the rounds of `use` against the start-up alone and prints the figures; the exit status.
inline int MeasureFirstUse(const FirstUse& use) {
    constexpr int kWarmUpRounds = 3;
    constexpr int kRounds = 21;
    const QString here = QCoreApplication::applicationDirPath();
    const std::string withUse = (here + "/" + use.program).toStdString();
    const std::string startOnly = (here + "/first_paint_korvel").toStdString();
    std::map<std::string, RoundSamples> samples =
        RunInterleavedRounds({{"first use", [&] { return RunToEnd({withUse}); }},
                              {"start-up", [&] { return RunToEnd({startOnly}); }}},
                             kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return 1;
    }
    const RoundSamples& first = samples["first use"];
    const RoundSamples& start = samples["start-up"];
    std::printf(
        "%s: %.1f ms; start-up with %s %.1f ms, %.0f KiB; start-up alone %.1f ms, %.0f KiB\n",
        use.told, (Median(first.seconds) - Median(start.seconds)) * 1e3, use.with,
        Median(first.seconds) * 1e3, Median(first.peakKilobytes), Median(start.seconds) * 1e3,
        Median(start.peakKilobytes));
    return 0;
}
