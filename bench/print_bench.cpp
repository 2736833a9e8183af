// One page of the default design printed to a PDF file through TPrinter (the Printing dialog,
// the printout and DrawStaves included), against a bare Qt program that writes the same ten
// lines to a PDF; the ratio of the two is printed with its budget of 1.2.
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "layout/stave_geometry.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "printing/printout.h"
#include "resources/resources.h"

namespace {

constexpr double kBudget = 1.2;
constexpr char kKorvel[] = "KorvelPrintsOnePage";
constexpr char kBare[] = "BareQtPrintsOnePage";

class DefaultDesign : public PageDrawer {
  public:
    void DrawStaves(TDC& dc) override { DrawStaveLines(dc, Design, Page); }

  private:
    ManuscriptDesign Design;
    PaperSize Page{210000, 297000};
};

void KorvelPrintsOnePage(benchmark::State& state) {
    TApplication app("Korvel", KorvelResources());
    TPrinter printer;  // no print system: the PDF file printer on A4
    DefaultDesign drawer;
    for (auto _ : state) {
        KorvelPrintout printout("Korvel manuscript paper", &drawer);
        printout.Banding = true;
        if (!printer.Print(nullptr, printout, false)) {
            state.SkipWithError("the page was not printed");
            break;
        }
    }
}

void BareQtPrintsOnePage(benchmark::State& state) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("bare.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    const double perMillimetre = printer.resolution() / 25.4;
    for (auto _ : state) {
        printer.setDocName(QStringLiteral("Korvel manuscript paper"));
        QPainter painter(&printer);
        QPen pen(Qt::black);
        pen.setWidthF(0.15 * perMillimetre);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        for (int stave = 0; stave < 2; ++stave) {
            for (int line = 0; line < 5; ++line) {
                const double y = (25.4 + 20.0 * stave + 2.0 * line) * perMillimetre;
                painter.drawLine(QPointF(25.4 * perMillimetre, y),
                                 QPointF(184.6 * perMillimetre, y));
            }
        }
    }
}

BENCHMARK(KorvelPrintsOnePage)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BareQtPrintsOnePage)->Unit(benchmark::kMicrosecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Both print to a file in a folder of their own: no printer of this machine is asked.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    QApplication qt(argc, argv);
    return RunAndCompare(argc, argv, "page printed to PDF", kKorvel, kBare, kBudget);
}
