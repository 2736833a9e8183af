// Start-up to the first painted preview, against a bare Qt main window with a menu doing the
// same: a caption and ten lines. Prints the ratio of the two means (budget 1.5).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/program_paths.h"
#include "platform/frame_window.h"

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

class BareCanvas : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(5, 5 + fontMetrics().ascent(), "Approximate scale of printout");
        for (int i = 0; i < 10; ++i) {
            const int y = 96 + (i / 5) * 76 + (i % 5) * 8;
            painter.drawLine(96, y, 697, y);
        }
    }
};

void BareQtMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.setWindowTitle("Bare");
        for (const char* title : {"&File", "&Settings", "&Help"}) {
            QMenu* menu = window.menuBar()->addMenu(title);
            for (int i = 0; i < 4; ++i) {
                menu->addAction(QString("Item &%1").arg(i));
            }
        }
        auto* canvas = new BareCanvas;
        window.setCentralWidget(canvas);
        PaintWatcher watcher;
        canvas->installEventFilter(&watcher);
        window.resize(900, 760);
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

BENCHMARK(BareQtMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(KorvelMainWindowStartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.times["BareQtMainWindow/min_time:2.000"];
    const double korvel = reporter.times["KorvelMainWindowStartUp/min_time:2.000"];
    if (bare > 0) {
        std::printf("start-up ratio (Korvel / bare Qt): %.2f (budget 1.5)\n", korvel / bare);
    }
    return 0;
}
