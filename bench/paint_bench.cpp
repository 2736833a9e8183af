// Painting 500 staves (2500 lines) of a design, and 100 choir systems of four staves with 8 bars
// each, on a window-sized surface at screen resolution; one 60 Hz frame is 16.7 ms.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "layout/stave_geometry.h"
#include "layout/system_marks.h"
#include "platform/draw/dc.h"
#include "resources/korvel_identity.h"

namespace {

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

// 2000 staff lines, 800 bar lines, 100 system lines and 100 brackets.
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
