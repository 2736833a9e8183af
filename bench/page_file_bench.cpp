// The work of a page file inside the process, without start-up: recording the page the export
// benchmarks time (twelve staves of the default design on A4), and writing it as a PDF of 1 and of
// 1000 pages, as SVG and as a PNG at 300 dpi. The difference between the two PDFs, over 999, is
// what one more page costs.
#include <benchmark/benchmark.h>

#include "bare_page.h"
#include "drawing/staff_paper.h"
#include "layout/stave_geometry.h"
#include "platform/draw/page_drawing_p.h"
#include "platform/draw/pdf_document_p.h"
#include "platform/draw/png_stream_p.h"
#include "platform/draw/svg_document_p.h"

namespace {

const PaperSize kA4{210000, 297000};
const PageSheet kSheet{kA4.Width, kA4.Height, "Korvel manuscript paper", "page_file_bench"};

PageDrawing DefaultPage() {
    ManuscriptDesign design;
    design.NumberStaves = bare::kStaves;
    return RecordPage([&design](TDC& dc) { DrawStaveLines(dc, design, kA4); });
}

void RecordDefaultPage(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DefaultPage());
    }
}

void PdfPages(benchmark::State& state) {
    const PageDrawing page = DefaultPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PdfDocument(kSheet, page, static_cast<int>(state.range(0))));
    }
}

void Svg(benchmark::State& state) {
    const PageDrawing page = DefaultPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SvgDocument(kSheet, page));
    }
}

void Png300(benchmark::State& state) {
    const PageDrawing page = DefaultPage();
    for (auto _ : state) {
        std::string bytes;
        WritePngImage(kSheet, page, 300, bytes);
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(RecordDefaultPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(PdfPages)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Svg)->Unit(benchmark::kMicrosecond);
BENCHMARK(Png300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
