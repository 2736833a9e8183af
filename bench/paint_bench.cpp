// Painting 500 staves (2500 lines) of a design on a window-sized surface at screen resolution;
// one 60 Hz frame is 16.7 ms.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "layout/stave_geometry.h"
#include "platform/draw/dc.h"
#include "resources/korvel_identity.h"

namespace {

void PaintFiveHundredStaves(benchmark::State& state) {
    ManuscriptDesign design;
    design.NumberStaves = 500;
    design.BetweenLines = 100;  // staves half a millimetre apart, so all 2500 lines land on A4
    design.BetweenStaves = 500;
    const PaperSize a4{210000, 297000};
    QImage surface(900, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        surface.fill(Qt::white);
        QPainter painter(&surface);
        TDC dc(painter, 96.0, 96.0);
        DrawStaveLines(dc, design, a4);
        benchmark::DoNotOptimize(surface.bits());
    }
    state.counters["lines"] = static_cast<double>(StaveLines(design, a4, {0, 0}).size());
}

BENCHMARK(PaintFiveHundredStaves)->Unit(benchmark::kMillisecond);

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
