// TPrinter's jobs: how the copies chosen in the Print dialog become jobs, and each job of a print
// run, the printout's page recorded once and written by the program's own PDF writer, the same
// bytes a page file of that sheet holds; then handed to the print system off the window thread,
// or written whole to its file.
#include <QFile>
#include <QPageLayout>
#include <QSizeF>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "job_options_p.h"
#include "platform/core/program_identity.h"
#include "platform/core/whole_file_p.h"
#include "platform/draw/dc.h"
#include "platform/draw/pdf_document_p.h"
#include "print_device_p.h"
#include "print_failure_p.h"
#include "printer_run_p.h"
#include "printout.h"

namespace {

constexpr double kMicrometresPerMillimetre = 1000;
constexpr double kPointsPerInch = 72;
// The recording context draws in hundredths of a millimetre.
constexpr std::int32_t kMicrometresPerDrawingUnit = 10;

// The sheet in whole micrometres, from the paper's size in the unit it is defined in, so that a
// paper named in inches or millimetres is exact, turned for landscape.
PageSheet SheetOf(const QPageLayout& layout, const std::string& title) {
    const QPageSize paper = layout.pageSize();
    QSizeF size = paper.definitionSize();
    double micrometresPerUnit = kMicrometresPerMillimetre;
    switch (paper.definitionUnits()) {
        case QPageSize::Millimeter:
            break;
        case QPageSize::Inch:
            micrometresPerUnit = static_cast<double>(kMicrometresPerInch);
            break;
        case QPageSize::Point:
            micrometresPerUnit = static_cast<double>(kMicrometresPerInch) / kPointsPerInch;
            break;
        default:
            size = paper.size(QPageSize::Millimeter);
    }
    PageSheet sheet;
    sheet.width = static_cast<std::int32_t>(std::lround(size.width() * micrometresPerUnit));
    sheet.height = static_cast<std::int32_t>(std::lround(size.height() * micrometresPerUnit));
    if (layout.orientation() == QPageLayout::Landscape) {
        std::swap(sheet.width, sheet.height);
    }
    sheet.title = title;
    // The program's name and version, as korvel-export writes them into its page files.
    sheet.creator = RunningProgram().displayName + " " + RunningProgram().version;
    return sheet;
}

}  // namespace

TPrinter::JobPlan TPrinter::PlanJobs() const {
    JobPlan plan;
    const bool makesCopies = !PrintsToFile() || WritesJobFiles();
    if (makesCopies) {
        const bool jobPerCopy = Collate && Copies > 1;
        plan.jobs = jobPerCopy ? Copies : 1;
        plan.copiesPerJob = jobPerCopy ? 1 : Copies;
    } else if (Collate) {
        plan.passes = Copies;
    } else {
        plan.repeatsPerPage = Copies;
    }
    return plan;
}

bool TPrinter::WriteJob(Run& run, TPrintout& printout, const JobPlan& plan, std::string& document) {
    const PageSheet sheet = SheetOf(Device().Layout(), Device().docName.toStdString());
    // Only a print queue's job goes through its correction: a PDF file is true as it is.
    const PrinterCorrection correction =
        printout.Corrected && !PrintsToFile() && CorrectionOfQueue
            ? CorrectionOfQueue(QueueName()).value_or(PrinterCorrection{})
            : PrinterCorrection{};
    // Copies the job makes by itself are pages of the one document, each showing the page drawn
    // once.
    const int pages = plan.passes * plan.repeatsPerPage;
    bool going = true;
    document = PdfDocument(
        sheet, pages,
        [&](TDC& dc) {
            printout.SetPrintParams(&dc, TPoint{sheet.width / kMicrometresPerDrawingUnit,
                                                sheet.height / kMicrometresPerDrawingUnit});
            if (!run.printingBegun) {
                printout.BeginPrinting();
                run.printingBegun = true;
            }
            printout.BeginDocument(1, std::numeric_limits<int>::max(), 0);
            run.dialog.SetPage(1);
            run.LetWindowsWork();
            going = !run.dialog.Cancelled();
            // A document is one page; banding means nothing here: the band is the whole sheet.
            if (going && printout.HasPage(1)) {
                TRect band{0, 0, sheet.width / kMicrometresPerDrawingUnit,
                           sheet.height / kMicrometresPerDrawingUnit};
                printout.PrintPage(1, band, 0);
                run.LetWindowsWork();
            }
            printout.EndDocument();
        },
        correction);
    return going && !run.dialog.Cancelled();
}

// Each job is made in memory: a file is then written whole or not at all, and a queue's
// document is handed to the print system off the window thread.
std::optional<std::string> TPrinter::PrintJob(Run& run, TPrintout& printout, const JobPlan& plan) {
    const QString title = Device().docName;
    std::optional<WholeFile> file;
    if (PrintsToFile()) {
        if (WritesJobFiles()) {
            Device().outputFileName = QString::fromStdString(NextJobFile());
        }
        // Opened first, so a file that cannot be made is reported before anything is drawn.
        file.emplace(Device().outputFileName.toStdString());
        if (!file->Open()) {
            return file->Error();
        }
    }

    std::string pdf;
    if (!WriteJob(run, printout, plan, pdf)) {
        return std::nullopt;  // a job called off leaves no file
    }

    if (file) {
        if (!file->Commit(pdf)) {
            return file->Error();
        }
        if (WritesJobFiles()) {
            const QString name = Device().outputFileName;
            QFile record(name.left(name.size() - 4) + QStringLiteral(".txt"));
            if (!record.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                return record.errorString().toStdString();
            }
            record.write(
                QStringLiteral("name=%1\ncopies=%2\n").arg(title).arg(plan.copiesPerJob).toUtf8());
        }
        return std::nullopt;
    }

    const CupsOptions options = JobOptions(Device(), plan.copiesPerJob, Collate);
    const std::string queue = QueueName();
    CupsAnswer handed;
    run.OffWindowThread(
        [&] { handed = run.cups.PrintPdf(queue, title.toStdString(), pdf, options); });
    return FailureOf(handed);
}
