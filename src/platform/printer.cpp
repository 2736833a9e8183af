// TPrinter on QPrinter: the current printer and its settings as the classic record, the Print
// and Print Setup dialogs, and the print run with its "Printing" dialog.
#include "printer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <limits>

#include "application.h"
#include "cups_client.h"
#include "dc.h"
#include "message_box.h"
#include "printing_dialog.h"
#include "printout.h"
#include "qt_printers.h"
#include "types.h"
#include "window.h"

namespace {

constexpr char kFilePrinterName[] = "PDF file";

std::int16_t TenthsOfMillimetre(qreal millimetres) {
    return static_cast<std::int16_t>(std::lround(millimetres * 10.0));
}

DevMode SetupOf(const QPageLayout& layout) {
    DevMode mode;
    const QPageSize paper = layout.pageSize();
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    mode.dmOrientation =
        layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmPaperSize = static_cast<std::int16_t>(paper.windowsId());
    if (paper.isValid()) {
        const QSizeF size = paper.size(QPageSize::Millimeter);
        if (!size.isEmpty()) {
            mode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
            mode.dmPaperWidth = TenthsOfMillimetre(size.width());
            mode.dmPaperLength = TenthsOfMillimetre(size.height());
        }
    }
    return mode;
}

// The sheet a settings record describes: its own dimensions, else its paper code, else the
// locale's paper.
QPageLayout LayoutOf(const DevMode& mode) {
    QPageSize paper;
    if ((mode.dmFields & DM_PAPERLENGTH) != 0 && mode.dmPaperWidth > 0 && mode.dmPaperLength > 0) {
        paper = QPageSize(QSizeF(mode.dmPaperWidth / 10.0, mode.dmPaperLength / 10.0),
                          QPageSize::Millimeter);
    } else if (QPageSize::id(mode.dmPaperSize) != QPageSize::Custom) {
        paper = QPageSize(QPageSize::id(mode.dmPaperSize));
    } else {
        paper = LocaleDefaultPaper();
    }
    const bool landscape =
        (mode.dmFields & DM_ORIENTATION) != 0 && mode.dmOrientation == DMORIENT_LANDSCAPE;
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

// Where a PDF goes when the user has not said: the documents folder, named after the document.
QString DefaultFileFor(const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    QString name = title.isEmpty() ? QStringLiteral("print") : title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

// The system's Print dialog with copies and collation only. Three of its habits are undone: its
// start-up turns every printer it is given into one of the system's, so a file printer is chosen
// again once it is shown; it offers a page range even when told not to, so the range goes; and
// it hands back the paper the printer's driver prefers, so the paper chosen before stays unless
// the user opened the paper settings.
class PrintDialog : public QPrintDialog {
  public:
    PrintDialog(QPrinter* printer, QWidget* parent, bool toFile)
        : QPrintDialog(printer, parent), ToFile(toFile) {
        setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                   QAbstractPrintDialog::PrintShowPageSize);
        setPrintRange(QAbstractPrintDialog::AllPages);
        if (auto* properties = findChild<QPushButton*>(QStringLiteral("properties"))) {
            connect(properties, &QPushButton::clicked, this, [this] { PaperShown = true; });
        }
    }

    bool PaperSettingsOpened() const { return PaperShown; }

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible) {
            return;
        }
        if (QWidget* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
            range->hide();
        }
        if (ToFile) {
            ToFile = false;
            if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers"))) {
                printers->setCurrentIndex(printers->count() - 1);
            }
        }
    }

  private:
    bool ToFile;
    bool PaperShown = false;
};

// Between the steps of a run the windows get their turn (the Cancel button, repainting) at a
// person's pace rather than at every step, so a page that prints in a moment is not held up.
class EventPacer {
  public:
    EventPacer() { Clock.start(); }
    void Pump() {
        if (Clock.hasExpired(kInterval)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            Clock.restart();
        }
    }

  private:
    static constexpr qint64 kInterval = 15;  // milliseconds
    QElapsedTimer Clock;
};

// For the length of a run the main window takes no input; the "Printing" dialog stays usable.
class DisabledWindow {
  public:
    DisabledWindow(TWindow* parent, TPrintingDialog& dialog)
        : Window(parent != nullptr && parent->Widget() != nullptr ? parent->Widget()->window()
                                                                  : nullptr) {
        if (Window != nullptr) {
            Window->setEnabled(false);
        }
        if (dialog.Widget() != nullptr) {
            dialog.Widget()->setEnabled(true);
        }
    }
    ~DisabledWindow() {
        if (Window != nullptr) {
            Window->setEnabled(true);
        }
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

  private:
    QPointer<QWidget> Window;
};

// Why a job could not start. A file names its own fault when opened again.
std::string BeginFailure(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        QFile file(printer.outputFileName());
        const bool existed = file.exists();
        if (!file.open(QIODevice::Append)) {
            return file.errorString().toStdString();
        }
        file.close();
        if (!existed) {
            file.remove();
        }
        return "The file could not be written.";
    }
    return CupsLastFailure().value_or("The print system could not start the job.");
}

}  // namespace

QPageSize LocaleDefaultPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

std::unique_ptr<QPrinter> MakePrinterLike(const QPrinter& model, const QString& printerName) {
    std::unique_ptr<QPrinter> printer;
    if (printerName.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        if (model.outputFormat() == QPrinter::PdfFormat) {
            printer->setOutputFileName(model.outputFileName());
        }
    } else {
        printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName),
                                             QPrinter::HighResolution);
    }
    printer->setFullPage(true);
    printer->setPageSize(model.pageLayout().pageSize());
    printer->setPageOrientation(model.pageLayout().orientation());
    printer->setDocName(model.docName());
    printer->setCopyCount(model.copyCount());
    printer->setCollateCopies(model.collateCopies());
    printer->setColorMode(model.colorMode());
    printer->setDuplex(model.duplex());
    return printer;
}

// The default printer before its device is made: its name (empty for the PDF file printer) and
// its paper.
struct TPrinter::PendingDevice {
    QString name;
    QPageSize paper;
};

// The device itself is made when it is first needed: a printer's device takes long to set up,
// and start-up only needs its settings.
TPrinter::TPrinter() : Pending(std::make_unique<PendingDevice>()) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    Pending->paper = LocaleDefaultPaper();
    if (!defaultPrinter.isNull()) {
        Pending->name = defaultPrinter.printerName();
        const QPageSize own = defaultPrinter.defaultPageSize();
        Pending->paper = own.isValid() ? own : Pending->paper;
    }
}

QPrinter& TPrinter::Device() const {
    if (!Printer) {
        const QString& name = Pending->name;
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        Printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        if (info.isNull()) {
            Printer->setOutputFormat(QPrinter::PdfFormat);
        }
        Printer->setPageSize(Pending->paper);
        Printer->setFullPage(true);
        Printer->setCollateCopies(true);
        Pending.reset();
    }
    return *Printer;
}

TPrinter::TPrinter(const DevMode& settings, std::string outputFolder)
    : Printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      GivenSetup(settings),
      OutputFolder(std::move(outputFolder)) {
    Device().setOutputFormat(QPrinter::PdfFormat);
    Device().setFullPage(true);
    const QPageLayout layout = LayoutOf(settings);
    Device().setPageSize(layout.pageSize());
    Device().setPageOrientation(layout.orientation());
    Device().setCollateCopies(true);
}

TPrinter::~TPrinter() = default;

DevMode TPrinter::GetSetup() const {
    DevMode mode;
    if (GivenSetup) {
        mode = *GivenSetup;
    } else if (Printer) {
        mode = SetupOf(Printer->pageLayout());
    } else {
        mode = SetupOf(QPageLayout(Pending->paper, QPageLayout::Portrait, QMarginsF()));
    }
    mode.dmCopies = static_cast<std::int16_t>(Copies);
    return mode;
}

DevMode LocaleDefaultSetup() {
    return SetupOf(QPageLayout(LocaleDefaultPaper(), QPageLayout::Portrait, QMarginsF()));
}

bool TPrinter::PrintsToFile() const {
    if (!Printer) {
        return Pending->name.isEmpty();
    }
    return Printer->outputFormat() == QPrinter::PdfFormat;
}

bool TPrinter::WritesJobFiles() const {
    return !OutputFolder.empty() && PrintsToFile();
}

std::string TPrinter::DeviceName() const {
    return PrintsToFile() ? kFilePrinterName : Device().printerName().toStdString();
}

std::string TPrinter::OutputName() const {
    if (WritesJobFiles()) {
        return OutputFolder;
    }
    if (PrintsToFile()) {
        return Device().outputFileName().toStdString();
    }
    const QString where = WhereOf(Device().printerName());
    return (where.isEmpty() ? QPrinterInfo(Device()).makeAndModel() : where).toStdString();
}

// The first job number whose file is not there yet, so no job overwrites another.
std::string TPrinter::NextJobFile() const {
    const QDir folder(QString::fromStdString(OutputFolder));
    for (int job = 1;; ++job) {
        const QString name = folder.filePath(QStringLiteral("job-%1.pdf").arg(job));
        if (!QFileInfo::exists(name)) {
            return name.toStdString();
        }
    }
}

void TPrinter::FollowChangedPrinter() {
    if (GivenSetup) {
        if (PrintsToFile()) {
            GivenSetup = SetupOf(Device().pageLayout());
        } else {
            GivenSetup.reset();
        }
    }
}

void TPrinter::Setup(TWindow* parent) {
    const std::optional<PrinterChoice> choice =
        RunPrintSetupDialog(parent != nullptr ? parent->Widget() : nullptr, Device());
    if (!choice) {
        return;
    }
    const bool samePrinter = choice->printerName.isEmpty()
                                 ? PrintsToFile()
                                 : !PrintsToFile() && Device().printerName() == choice->printerName;
    const QPageLayout before = Device().pageLayout();
    if (!samePrinter) {
        Printer = MakePrinterLike(Device(), choice->printerName);
    }
    Device().setPageSize(choice->paper);
    Device().setPageOrientation(choice->orientation);
    if (!samePrinter || !Device().pageLayout().isEquivalentTo(before)) {
        FollowChangedPrinter();
    }
}

// The dialog works on a printer of its own, which replaces the held one on OK only: Cancel
// leaves every setting as it was.
bool TPrinter::RunPrintDialog(TWindow* parent) {
    const QString name = PrintsToFile() ? QString() : Device().printerName();
    std::unique_ptr<QPrinter> chosen = MakePrinterLike(Device(), name);
    PrintDialog dialog(chosen.get(), parent != nullptr ? parent->Widget() : nullptr,
                       PrintsToFile());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    if (!dialog.PaperSettingsOpened()) {
        chosen->setPageSize(Device().pageLayout().pageSize());
        chosen->setPageOrientation(Device().pageLayout().orientation());
    }
    const bool samePrinter = chosen->outputFormat() == Device().outputFormat() &&
                             chosen->printerName() == Device().printerName();
    const bool samePaper = chosen->pageLayout().isEquivalentTo(Device().pageLayout());
    Copies = std::max(1, chosen->copyCount());
    Collate = chosen->collateCopies();
    chosen->setFullPage(true);
    Printer = std::move(chosen);
    if (!samePrinter || !samePaper) {
        FollowChangedPrinter();
    }
    return true;
}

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

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    int minPage = 0;
    int maxPage = 0;
    int selFromPage = 0;
    int selToPage = 0;
    // The whole document is printed: no page range, selection or current page is offered.
    printout.GetDialogInfo(minPage, maxPage, selFromPage, selToPage);

    // The default printer, not needed since start-up, may have gone meanwhile.
    if (!Printer && !Pending->name.isEmpty() && QPrinterInfo::printerInfo(Pending->name).isNull()) {
        ReportFailureOn(parent, printout.GetTitle(), "on " + Pending->name.toStdString(),
                        CupsLastFailure().value_or("The printer is no longer available."));
        return false;
    }

    const QString title = QString::fromStdString(printout.GetTitle());
    Device().setDocName(title);
    if (WritesJobFiles()) {
        Device().setOutputFileName(QString::fromStdString(NextJobFile()));
    } else if (PrintsToFile() && Device().outputFileName().isEmpty()) {
        Device().setOutputFileName(DefaultFileFor(title));
    }
    Device().setCopyCount(Copies);
    Device().setCollateCopies(Collate);
    if (prompt && !RunPrintDialog(parent)) {
        return false;
    }

    const JobPlan plan = PlanJobs();
    std::optional<std::string> failure;
    TPrintingDialog& dialog = PrintingDialogOver(parent);
    dialog.Start(printout.GetTitle(), DeviceName(), OutputName());
    {
        const DisabledWindow disabled(parent, dialog);
        EventPacer events;
        const std::function<void()> letWindowsWork = [&events] { events.Pump(); };
        bool printingBegun = false;
        for (int job = 0; job < plan.jobs && !failure && !dialog.Cancelled(); ++job) {
            letWindowsWork();
            if (!dialog.Cancelled()) {
                failure = PrintJob(printout, plan, printingBegun, letWindowsWork);
            }
        }
        if (printingBegun) {
            printout.EndPrinting();
        }
    }
    dialog.Finish();
    const bool cancelled = dialog.Cancelled();
    Device().setCopyCount(Copies);
    if (failure) {
        ReportFailure(parent, printout.GetTitle(), *failure);
        return false;
    }
    return !cancelled;
}

TPrintingDialog& TPrinter::PrintingDialogOver(TWindow* parent) {
    // A window gone takes its dialog with it; another window needs one of its own.
    if (RunDialog == nullptr || RunDialog->Parent() != parent ||
        (RunDialog->Widget() == nullptr && parent != nullptr)) {
        RunDialog.reset();
        RunDialog = std::make_unique<TPrintingDialog>(parent);
    }
    return *RunDialog;
}

std::optional<std::string> TPrinter::PrintJob(TPrintout& printout, const JobPlan& plan,
                                              bool& printingBegun,
                                              const std::function<void()>& letWindowsWork) {
    TPrintingDialog& dialog = *RunDialog;
    Device().setCopyCount(plan.copiesPerJob);
    Device().setCollateCopies(Collate);
    if (WritesJobFiles()) {
        Device().setOutputFileName(QString::fromStdString(NextJobFile()));
    }
    // A queue that has gone would take the job without a word: ask for it first.
    if (!PrintsToFile() && QPrinterInfo::printerInfo(Device().printerName()).isNull()) {
        return CupsLastFailure().value_or("The printer is no longer available.");
    }

    QPainter painter;
    if (!painter.begin(&Device())) {
        return BeginFailure(Device());
    }
    const int resolution = Device().resolution();
    const QRect sheet = Device().pageLayout().fullRectPixels(resolution);
    // The context gives its pen back before the job ends.
    std::optional<TDC> dc(std::in_place, painter, resolution, resolution);
    printout.SetPrintParams(&*dc, TPoint{sheet.width(), sheet.height()});
    if (!printingBegun) {
        printout.BeginPrinting();
        printingBegun = true;
    }
    printout.BeginDocument(1, std::numeric_limits<int>::max(), 0);

    std::optional<std::string> failure;
    bool pageStarted = false;
    // Banding means nothing to these devices: the band of every call is the whole sheet.
    auto printPage = [&](int page) {
        if (pageStarted && !Device().newPage()) {
            failure = "The print system could not start a new page.";
            return false;
        }
        pageStarted = true;
        dialog.SetPage(page);
        letWindowsWork();
        if (dialog.Cancelled()) {
            return false;
        }
        TRect band{0, 0, sheet.width(), sheet.height()};
        printout.PrintPage(page, band, 0);
        letWindowsWork();
        return !dialog.Cancelled();
    };
    bool going = true;
    for (int pass = 0; going && pass < plan.passes; ++pass) {
        for (int page = 1; going && printout.HasPage(page); ++page) {
            for (int repeat = 0; going && repeat < plan.repeatsPerPage; ++repeat) {
                going = printPage(page);
            }
        }
    }
    printout.EndDocument();
    dc.reset();

    if (dialog.Cancelled()) {
        // The print engines cannot call off a job once it has begun; a file is removed, so a
        // cancelled job leaves nothing behind where it can.
        Device().abort();
        painter.end();
        if (PrintsToFile()) {
            QFile::remove(Device().outputFileName());
        }
        return std::nullopt;
    }
    painter.end();
    if (failure) {
        return failure;
    }
    if (Device().printerState() == QPrinter::Error) {
        return "The print system reported an error.";
    }
    if (!PrintsToFile()) {
        if (std::optional<std::string> refused = CupsLastFailure()) {
            return refused;
        }
    }
    if (WritesJobFiles()) {
        const QString pdf = Device().outputFileName();
        QFile record(pdf.left(pdf.size() - 4) + QStringLiteral(".txt"));
        if (!record.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return record.errorString().toStdString();
        }
        record.write(QStringLiteral("name=%1\ncopies=%2\n")
                         .arg(Device().docName())
                         .arg(plan.copiesPerJob)
                         .toUtf8());
    }
    return std::nullopt;
}

void TPrinter::ReportFailure(TWindow* parent, const std::string& title,
                             const std::string& reason) const {
    ReportFailureOn(parent, title,
                    PrintsToFile() ? "to \"" + Device().outputFileName().toStdString() + "\""
                                   : "on " + DeviceName(),
                    reason);
}

void TPrinter::ReportFailureOn(TWindow* parent, const std::string& title, const std::string& where,
                               const std::string& reason) const {
    const std::string text = "'" + title + "' could not be printed " + where + ": " + reason;
    const TApplication* app = GetApplicationObject();
    const std::string caption = app != nullptr ? app->GetName() : std::string();
    if (parent != nullptr) {
        parent->MessageBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
    } else {
        ::MessageBox(nullptr, text, caption, MB_OK | MB_ICONEXCLAMATION);
    }
}
