// Start-up to the first painted preview in one process, against a bare Qt main window with a
// menu doing the same: a caption and ten lines, with a private print server holding one queue,
// the default. The two run in interleaved rounds, timed in one set of rounds and their memory
// measured in another. Prints the medians of the time and of the peak memory each start-up adds
// to the process, and their ratios against the budgets (time 1.25, memory 1.1).
#include <malloc.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/application.h"
#include "bare_window.h"
#include "interleaved_rounds.h"
#include "platform/ui/frame_window.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"
#include "support/cups_server.h"

namespace {

constexpr double kTimeBudget = 1.25;
constexpr double kMemoryBudget = 1.1;
constexpr int kWarmUpRounds = 10;
constexpr int kRounds = 201;

// Notes when the first frame that shows the watched widget painted is done: the window's
// expose or update request, in which the widget paints and the window is flushed, is handed on
// here and the clock read as soon as it returns, so that what the event loop does after that
// frame in the same turn (work a program queues for after its first paint) is not counted as
// start-up. Watches every event of the application while it lives.
class PaintWatcher : public QObject {
  public:
    PaintWatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }

    void Watch(QObject* widget) { Watched = widget; }

    bool painted = false;
    std::chrono::steady_clock::time_point frameEnded;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object == Watched) {
            WidgetPainted = true;
            return false;
        }
        const bool frame =
            event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (!frame || Passing || painted || !object->isWindowType()) {
            return false;
        }
        Passing = true;
        QCoreApplication::sendEvent(object, event);
        Passing = false;
        if (WidgetPainted) {
            frameEnded = std::chrono::steady_clock::now();
            painted = true;
        }
        return true;
    }

  private:
    QObject* Watched = nullptr;
    bool WidgetPainted = false;
    bool Passing = false;
};

// A kilobyte figure of this process's /proc status ("VmRSS", "VmHWM"); 0 when not there.
long StatusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').front().toLong();
        }
    }
    return 0;
}

// Starts the process's peak resident size afresh from what it holds now, the heap's free memory
// handed back first, so that a start-up pays again for the memory it takes.
bool ResetPeakMemory() {
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// How a round measures a start-up: its time, with the heap as the last start-up left it, or the
// peak memory it adds, with the heap trimmed first (which costs the start-up time of its own).
enum class Measure { Time, Memory };

// Runs `startUp` (which makes a window and hands back what owns it, the first paint watched) to
// the first paint. The memory is how far the peak resident size rose over what the process
// held before.
template <typename StartUp>
RunOutcome ToFirstPaint(Measure measure, StartUp startUp) {
    if (measure == Measure::Memory && !ResetPeakMemory()) {
        std::fprintf(stderr, "the peak memory could not be reset\n");
        return {};
    }
    const long before = StatusKilobytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    PaintWatcher watcher;
    const auto window = startUp(watcher);
    const auto deadline = start + std::chrono::seconds(30);
    while (!watcher.painted) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "no paint within 30 s\n");
            return {};
        }
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const auto end = watcher.frameEnded;
    RunOutcome outcome;
    outcome.seconds = std::chrono::duration<double>(end - start).count();
    outcome.peakKilobytes = StatusKilobytes("VmHWM") - before;
    return outcome;
}

RunOutcome BareQtMainWindow(Measure measure) {
    return ToFirstPaint(measure, [](PaintWatcher& watcher) {
        auto window = std::make_unique<QMainWindow>();
        watcher.Watch(FurnishBareWindow(*window));
        window->show();
        return window;
    });
}

RunOutcome KorvelMainWindow(Measure measure) {
    return ToFirstPaint(measure, [](PaintWatcher& watcher) {
        auto app = std::make_unique<KorvelApp>();
        app->InitInstance();
        watcher.Watch(app->GetMainWindow()->GetClientWindow()->Widget());
        return app;
    });
}

// Both start-ups in interleaved rounds, measuring `measure`; empty when a run failed.
std::map<std::string, RoundSamples> Rounds(Measure measure) {
    return RunInterleavedRounds({{"Korvel", [=] { return KorvelMainWindow(measure); }},
                                 {"bare Qt", [=] { return BareQtMainWindow(measure); }}},
                                kWarmUpRounds, kRounds);
}

}  // namespace

int main(int argc, char** argv) {
    SetProgramIdentity(KorvelIdentity("korvel"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir programFolder;
    qputenv("HOME", programFolder.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (programFolder.path() + "/config").toUtf8());
    QApplication qt(argc, argv);
    SetProgramPaths((programFolder.path() + "/korvel").toStdString());
    CupsServer cups;
    if (!cups.Start()) {
        std::fprintf(stderr, "the private print server did not start: %s\n", cups.Error().c_str());
        return 1;
    }
    std::map<std::string, RoundSamples> times = Rounds(Measure::Time);
    std::map<std::string, RoundSamples> memory = Rounds(Measure::Memory);
    if (times.empty() || memory.empty()) {
        return 1;
    }
    const double korvelTime = Median(times["Korvel"].seconds);
    const double bareTime = Median(times["bare Qt"].seconds);
    const double korvelMemory = Median(memory["Korvel"].peakKilobytes);
    const double bareMemory = Median(memory["bare Qt"].peakKilobytes);
    std::printf(
        "start-up to the first painted preview, medians of %d interleaved rounds: Korvel %.2f ms, "
        "%.0f KiB; bare Qt %.2f ms, %.0f KiB;",
        kRounds, korvelTime * 1e3, korvelMemory, bareTime * 1e3, bareMemory);
    PrintRatio(" time ratio", korvelTime / bareTime, kTimeBudget);
    PrintRatio(", memory ratio", korvelMemory / bareMemory, kMemoryBudget);
    std::printf("\n");
    return 0;
}
