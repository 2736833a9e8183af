// One page of the default design printed to a PDF file through TPrinter (the Printing dialog,
// the printout and DrawStaves included), against a bare Qt program that writes the same ten
// lines to a PDF; the ratio of the two is printed with its budget of 1.2.
#include <benchmark/benchmark.h>

#include "bare_drawing.h"
#include "korvel_printing.h"
#include "ratio_reporter.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "layout/stave_geometry.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "printing/printout.h"
#include "resources/resources.h"

namespace {

constexpr double kBudget = 1.2;
constexpr char kKorvel[] = "KorvelPrintsOnePage";
constexpr char kBare[] = "BareQtPrintsOnePage";

void KorvelPrintsOnePage(benchmark::State& state) {
    KorvelPrintsPages(state, PaperSize{210000, 297000});  // no print system: the PDF file on A4
}

void BareQtPrintsOnePage(benchmark::State& state) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("bare.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    for (auto _ : state) {
        PrintBarePage(printer, 184.6);
    }
}

BENCHMARK(KorvelPrintsOnePage)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BareQtPrintsOnePage)->Unit(benchmark::kMicrosecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    // Both print to a file in a folder of their own: no printer of this machine is asked.
    const QTemporaryDir home;
    PrepareBenchProcess(home);
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    QApplication qt(argc, argv);
    return RunAndCompare(argc, argv, "page printed to PDF", kKorvel, kBare, kBudget);
}
