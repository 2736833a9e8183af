// Start-up to the first painted preview, against a bare Qt main window with a menu doing the
// same: a caption and ten lines. Prints the ratio of the two means (budget 1.5).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include "ratio_reporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/application.h"
#include "resources/program_paths.h"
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

BENCHMARK(BareQtMainWindow)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);
BENCHMARK(KorvelMainWindowStartUp)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qt(argc, argv);
    return RunAndCompare(argc, argv, "start-up to the first painted preview",
                         "KorvelMainWindowStartUp", "BareQtMainWindow", 1.5);
}
