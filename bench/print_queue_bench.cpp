// One page printed to a queue of a private print server, from the start of the run to the job
// accepted by the server: Korvel's TPrinter (the "Printing" dialog, the printout, DrawStaves and
// the hand-over off the window thread included) against a minimal Qt program printing the same
// ten lines to the same queue. The queue takes the jobs without printing them, so neither side
// waits on the other's filters. Prints the ratio with its budget of 1.2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "bare_drawing.h"
#include "korvel_printing.h"
#include "layout/stave_geometry.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "printing/printout.h"
#include "ratio_reporter.h"
#include "resources/resources.h"
#include "support/cups_server.h"

namespace {

constexpr double kBudget = 1.2;
constexpr char kKorvel[] = "KorvelPrintsOnePageToAQueue";
constexpr char kBare[] = "BareQtPrintsOnePageToAQueue";

void KorvelPrintsOnePageToAQueue(benchmark::State& state) {
    KorvelPrintsPages(state, PaperSize{215900, 279400});  // the server's default queue, Letter
}

void BareQtPrintsOnePageToAQueue(benchmark::State& state) {
    QPrinter printer(QPrinterInfo::printerInfo(QString::fromLatin1(CupsServer::kQueue)),
                     QPrinter::HighResolution);
    printer.setFullPage(true);
    for (auto _ : state) {
        PrintBarePage(printer, 190.5);  // ends by handing the job over and waiting for the answer
    }
}

BENCHMARK(KorvelPrintsOnePageToAQueue)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BareQtPrintsOnePageToAQueue)->Unit(benchmark::kMillisecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home;
    PrepareBenchProcess(home);
    QApplication qt(argc, argv);
    CupsServer cups;
    if (!cups.Start() || !cups.HoldPrinting()) {
        std::fprintf(stderr, "the private print server did not start: %s\n", cups.Error().c_str());
        return 1;
    }
    return RunAndCompare(argc, argv, "page printed to a print queue", kKorvel, kBare, kBudget);
}
