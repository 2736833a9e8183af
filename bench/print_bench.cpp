// One page of the default design printed to a PDF file through TPrinter (the Printing dialog,
// the printout and DrawStaves included), against a bare Qt program that writes the same ten
// lines to a PDF in the same folder the same way. The two print in interleaved rounds, a batch
// of pages each; the ratio of the medians is printed with its budget of 1.2.
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "bare_drawing.h"
#include "bare_page.h"
#include "interleaved_rounds.h"
#include "korvel_printing.h"
#include "resources/korvel_identity.h"

namespace {

constexpr double kBudget = 1.2;
constexpr int kWarmUpRounds = 5;
constexpr int kRounds = 51;
constexpr int kPagesARun = 20;

// Times `printOne` over a batch of pages: the time of one page, or a failed outcome.
template <typename PrintOne>
RunOutcome TimePages(PrintOne printOne) {
    const auto start = std::chrono::steady_clock::now();
    for (int page = 0; page < kPagesARun; ++page) {
        if (!printOne()) {
            return {};
        }
    }
    const auto end = std::chrono::steady_clock::now();
    RunOutcome outcome;
    outcome.seconds = std::chrono::duration<double>(end - start).count() / kPagesARun;
    return outcome;
}

// A minimal Qt program's page to PDF, written as Korvel writes one: a new temporary file beside
// the output, then swapped into its place.
class BarePagePrinter {
  public:
    explicit BarePagePrinter(std::string output) : Output(std::move(output)) {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setPageSize(QPageSize(QPageSize::A4));
        Printer.setFullPage(true);
    }

    bool PrintOne() {
        const std::string temporary = bare::FreeNameBeside(Output);
        Printer.setOutputFileName(QString::fromStdString(temporary));
        PrintBarePage(Printer, 184.6);
        return bare::PutInPlace(temporary, Output);
    }

  private:
    std::string Output;
    QPrinter Printer{QPrinter::HighResolution};
};

}  // namespace

int main(int argc, char** argv) {
    SetProgramIdentity(KorvelIdentity("korvel"));
    // Both print to a file in a folder of their own: no printer of this machine is asked.
    const QTemporaryDir home;
    PrepareBenchProcess(home);
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    QApplication qt(argc, argv);
    KorvelPagePrinter korvel(PaperSize{210000, 297000});  // no print system: the PDF file on A4
    BarePagePrinter bare(QDir::home().filePath(QStringLiteral("bare.pdf")).toStdString());
    std::map<std::string, RoundSamples> samples = RunInterleavedRounds(
        {{"Korvel",
          [&] {
              return TimePages([&] {
                  const bool ok = korvel.PrintOne();
                  // What the print left for the windows is done in the program's own loop
                  // afterwards: counted here as part of the page.
                  QCoreApplication::processEvents();
                  return ok;
              });
          }},
         {"bare Qt", [&] { return TimePages([&] { return bare.PrintOne(); }); }}},
        kWarmUpRounds, kRounds);
    if (samples.empty()) {
        return 1;
    }
    // Korvel writes where it writes when not told: here, the home folder, beside the bare file.
    if (!QDir::home().exists(QStringLiteral("Korvel manuscript paper.pdf"))) {
        std::fprintf(stderr, "Korvel's PDF is not beside the bare program's: not like with like\n");
        return 1;
    }
    const double korvelTime = Median(samples["Korvel"].seconds);
    const double bareTime = Median(samples["bare Qt"].seconds);
    std::printf(
        "page printed to PDF, medians of %d interleaved rounds of %d pages: Korvel %.0f us, "
        "bare Qt %.0f us;",
        kRounds, kPagesARun, korvelTime * 1e6, bareTime * 1e6);
    PrintRatio(" ratio", korvelTime / bareTime, kBudget);
    std::printf("\n");
    return 0;
}
