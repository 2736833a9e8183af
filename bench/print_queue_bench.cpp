// One page printed to a queue of a private print server, from the start of the run to the job
// accepted by the server: Korvel's TPrinter (the "Printing" dialog, the printout, DrawStaves and
// the hand-over off the window thread included) against a minimal Qt program printing the same
// ten lines to the same queue. The queue takes the jobs without printing them, so neither side
// waits on the other's filters. Every page must be accepted within 30 s, or the run fails.
// Prints the ratio with its budget of 1.2. Each side prints a fixed number of pages: the server
// keeps every job it has taken, and a count that followed the time per page would pile up more
// jobs the faster the pages went, until the server itself slowed past the bound.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "app/korvel_printout.h"
#include "bare_drawing.h"
#include "korvel_printing.h"
#include "layout/stave_geometry.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "ratio_reporter.h"
#include "resources/korvel_identity.h"
#include "resources/resources.h"
#include "run_deadline.h"
#include "support/cups_server.h"

namespace {

constexpr double kBudget = 1.2;
constexpr char kKorvel[] = "KorvelPrintsOnePageToAQueue";
constexpr char kBare[] = "BareQtPrintsOnePageToAQueue";

RunDeadline& Deadline() {
    static RunDeadline deadline(std::chrono::seconds(30));
    return deadline;
}

void KorvelPrintsOnePageToAQueue(benchmark::State& state) {
    KorvelPagePrinter printer(PaperSize{215900, 279400});  // the server's default queue, Letter
    for (auto _ : state) {
        if (!Deadline().Within("Korvel's page to the queue", [&] { return printer.PrintOne(); })) {
            state.SkipWithError("the page was not printed");
            break;
        }
    }
}

void BareQtPrintsOnePageToAQueue(benchmark::State& state) {
    QPrinter printer(QPrinterInfo::printerInfo(QString::fromLatin1(CupsServer::kQueue)),
                     QPrinter::HighResolution);
    printer.setFullPage(true);
    for (auto _ : state) {
        // Ends by handing the job over and waiting for the answer.
        Deadline().Within("the bare program's page to the queue",
                          [&] { PrintBarePage(printer, 190.5); });
        if (printer.printerState() == QPrinter::Error) {
            state.SkipWithError("the page was not printed");
            break;
        }
    }
}

constexpr int kPagesARepetition = 200;
BENCHMARK(KorvelPrintsOnePageToAQueue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPagesARepetition)
    ->Repetitions(7);
BENCHMARK(BareQtPrintsOnePageToAQueue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPagesARepetition)
    ->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    SetProgramIdentity(KorvelIdentity("korvel"));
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
