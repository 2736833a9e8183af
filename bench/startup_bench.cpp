// Start-up to the first painted preview, against a bare Qt main window with a menu doing the
// same: a caption and ten lines, with a private print server holding one queue, the default.
// Prints the ratio of the two medians (budget 1.5).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include "bare_window.h"
#include "ratio_reporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/application.h"
#include "platform/ui/frame_window.h"
#include "resources/program_paths.h"
#include "support/cups_server.h"

namespace {

// Notes the first paint of a widget.
class PaintWatcher : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

void WaitForPaint(const PaintWatcher& watcher) {
    while (!watcher.painted) {
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}

void BareQtMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        PaintWatcher watcher;
        FurnishBareWindow(window)->installEventFilter(&watcher);
        window.show();
        WaitForPaint(watcher);
    }
}

void KorvelMainWindowStartUp(benchmark::State& state) {
    QTemporaryDir programFolder;
    qputenv("XDG_CONFIG_HOME", (programFolder.path() + "/config").toUtf8());
    SetProgramPaths((programFolder.path() + "/korvel").toStdString());
    for (auto _ : state) {
        KorvelApp app;
        app.InitInstance();
        PaintWatcher watcher;
        app.GetMainWindow()->GetClientWindow()->Widget()->installEventFilter(&watcher);
        WaitForPaint(watcher);
    }
}

BENCHMARK(BareQtMainWindow)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);
BENCHMARK(KorvelMainWindowStartUp)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qt(argc, argv);
    CupsServer cups;
    if (!cups.Start()) {
        std::fprintf(stderr, "the private print server did not start: %s\n", cups.Error().c_str());
        return 1;
    }
    return RunAndCompare(argc, argv, "start-up to the first painted preview",
                         "KorvelMainWindowStartUp", "BareQtMainWindow", 1.5);
}
