// Painting 500 staves (2500 lines) of a design, and 100 choir systems of four staves with 8 bars
// each, on a window-sized surface at screen resolution; and the main window scrolled by a page
// with 500 staves on its sheet, to the repaint done. One 60 Hz frame is 16.7 ms.
#include <benchmark/benchmark.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <chrono>

#include "app/application.h"
#include "app/main_window.h"
#include "drawing/staff_paper.h"
#include "layout/stave_geometry.h"
#include "layout/system_marks.h"
#include "platform/draw/dc.h"
#include "platform/print/printer.h"
#include "platform/ui/frame_window.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"

namespace {

// A guard against a hang only: the time measured is the benchmark's own, and a loaded machine
// can hold a repaint back for seconds.
constexpr std::chrono::seconds kRepaintWait{30};

constexpr PaperSize kA4{210000, 297000};

void PaintA4(benchmark::State& state, const ManuscriptDesign& design) {
    QImage surface(900, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        surface.fill(Qt::white);
        QPainter painter(&surface);
        TDC dc(painter, 96.0, 96.0);
        DrawStaveLines(dc, design, kA4);
        benchmark::DoNotOptimize(surface.bits());
    }
    state.counters["lines"] = static_cast<double>(StaveLines(design, kA4, {0, 0}).size());
}

void PaintFiveHundredStaves(benchmark::State& state) {
    ManuscriptDesign design;
    design.NumberStaves = 500;
    design.BetweenLines = 100;  // staves half a millimetre apart, so all 2500 lines land on A4
    design.BetweenStaves = 500;
    PaintA4(state, design);
}

BENCHMARK(PaintFiveHundredStaves)->Unit(benchmark::kMillisecond);

// 2000 staff lines, 3200 bar lines (each stave barred on its own under its bracket), 100 system
// lines and 100 brackets.
void PaintHundredChoirSystems(benchmark::State& state) {
    ManuscriptDesign design;
    ParseSystem(design.Style, "5+5+5+5");
    design.Style.Join = SystemJoin::Bracket;
    design.Style.Bars = 8;
    design.Style.SystemSpace = 500;
    design.NumberStaves = 100;
    design.BetweenLines = 100;  // systems 2.4 mm apart, so all 100 land on A4
    design.BetweenStaves = 2400;
    PaintA4(state, design);
    state.counters["marks"] = static_cast<double>(SystemMarks(design, kA4, {0, 0}).size());
}

BENCHMARK(PaintHundredChoirSystems)->Unit(benchmark::kMillisecond);

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The program's own main window on an A4 printer, its settings file giving 500 staves; each
// round presses Page Down (or Page Up, back from the foot) and waits for the sheet's repaint.
void ScrollFiveHundredStavesByAPage(benchmark::State& state) {
    QTemporaryDir programFolder;
    QFile settings(programFolder.filePath(QStringLiteral("korvel.ini")));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[Defaults]\nNumberStaves=500\nBetweenLines=100\nBetweenStaves=500\n") < 0) {
        state.SkipWithError("the settings file could not be written");
        return;
    }
    settings.close();
    SetProgramPaths(programFolder.filePath(QStringLiteral("korvel")).toStdString());
    DevMode a4;
    a4.dmFields = DM_PAPERSIZE;
    a4.dmPaperSize = 9;
    KorvelApp app(std::make_unique<TPrinter>(a4, programFolder.path().toStdString()));
    if (!app.InitInstance()) {
        state.SkipWithError("no main window");
        return;
    }
    auto& window = static_cast<KorvelMainWindow&>(*app.GetMainWindow()->GetClientWindow());
    if (window.GetDesign().NumberStaves != 500 || window.GetPageSize() != kA4) {
        state.SkipWithError("the window does not show 500 staves on A4");
        return;
    }
    auto* view = qobject_cast<QAbstractScrollArea*>(window.OuterWidget());
    PaintCounter counter;
    window.Widget()->installEventFilter(&counter);
    QApplication::processEvents();
    QScrollBar& down = *view->verticalScrollBar();
    if (down.maximum() == 0) {
        state.SkipWithError("the page fits the window: nothing to scroll");
        return;
    }
    for (auto _ : state) {
        const int key = down.value() == down.maximum() ? Qt::Key_PageUp : Qt::Key_PageDown;
        const int before = counter.paints;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        const auto deadline = std::chrono::steady_clock::now() + kRepaintWait;
        while (counter.paints == before && std::chrono::steady_clock::now() < deadline) {
            QApplication::processEvents();
        }
        if (counter.paints == before) {
            state.SkipWithError("no repaint within 30 s of the key");
            return;
        }
    }
    state.counters["lines"] =
        static_cast<double>(StaveLines(window.GetDesign(), kA4, {0, 0}).size());
}

BENCHMARK(ScrollFiveHundredStavesByAPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SetProgramIdentity(KorvelIdentity("korvel"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
