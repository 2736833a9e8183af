// The print run: the Print dialog, then each job drawn while the "Printing" dialog shows, handed
// to the print system off the window thread, and a failure reported with its reason.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <limits>
#include <thread>

#include "platform/core/shown_text.h"
#include "platform/core/types.h"
#include "platform/core/whole_file.h"
#include "platform/cups/cups_client.h"
#include "platform/draw/dc.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "pending_printer.h"
#include "print_server_wait.h"
#include "printer.h"
#include "printing_dialog.h"
#include "printout.h"
#include "qt_printers.h"

namespace {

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

// A widget that takes no input while the program waits, enabled again afterwards.
class DisabledWidget {
  public:
    explicit DisabledWidget(QWidget* widget) : Widget(widget) {
        if (Widget != nullptr) {
            Widget->setEnabled(false);
        }
    }
    ~DisabledWidget() {
        if (Widget != nullptr) {
            Widget->setEnabled(true);
        }
    }
    DisabledWidget(const DisabledWidget&) = delete;
    DisabledWidget& operator=(const DisabledWidget&) = delete;

  private:
    QPointer<QWidget> Widget;
};

QWidget* TopWindowOf(TWindow* window) {
    return window != nullptr && window->Widget() != nullptr ? window->Widget()->window() : nullptr;
}

// While the program prints, the main window takes no input; the "Printing" dialog, when there
// is one, stays usable.
class DisabledWindow {
  public:
    DisabledWindow(TWindow* parent, TPrintingDialog* dialog) : Window(TopWindowOf(parent)) {
        if (dialog != nullptr && dialog->Widget() != nullptr) {
            dialog->Widget()->setEnabled(true);
        }
    }

  private:
    DisabledWidget Window;
};

// While the program waits on the print server before anything is printed, the main window's
// menu takes no command; the window itself stays as it looks.
QWidget* MenuOf(TWindow* parent) {
    auto* frame = qobject_cast<QMainWindow*>(TopWindowOf(parent));
    return frame != nullptr ? frame->menuBar() : nullptr;
}

// The job's options as Qt's own printing would give them: the paper, copies, collation, sides
// and orientation. Nothing asks for a page range: the whole document is printed.
CupsOptions JobOptions(const QPrinter& device, int copies, bool collate) {
    CupsOptions options{{"media", device.pageLayout().pageSize().key().toStdString()}};
    if (copies > 1) {
        options.emplace_back("copies", std::to_string(copies));
        if (collate) {
            options.emplace_back("Collate", "True");
        }
    }
    const bool portrait = device.pageLayout().orientation() == QPageLayout::Portrait;
    switch (device.duplex()) {
        case QPrinter::DuplexNone:
            options.emplace_back("sides", "one-sided");
            break;
        case QPrinter::DuplexAuto:
            options.emplace_back("sides",
                                 portrait ? "two-sided-long-edge" : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide:
            options.emplace_back("sides", "two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            options.emplace_back("sides", "two-sided-short-edge");
            break;
    }
    if (!portrait) {
        options.emplace_back("landscape", "");
    }
    return options;
}

}  // namespace

struct TPrinter::Run {
    explicit Run(TPrintingDialog& shown) : dialog(shown) {}

    TPrintingDialog& dialog;
    EventPacer events;
    std::atomic<bool> cancel{false};
    CupsSession cups{&cancel};
    bool printingBegun = false;

    void LetWindowsWork() { events.Pump(); }

    template <class Work>
    void OffWindowThread(Work&& work) {
        ::OffWindowThread(std::forward<Work>(work), cancel, [this] { return dialog.Cancelled(); });
    }
};

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    int minPage = 0;
    int maxPage = 0;
    int selFromPage = 0;
    int selToPage = 0;
    // The whole document is printed: no page range, selection or current page is offered.
    printout.GetDialogInfo(minPage, maxPage, selFromPage, selToPage);

    if (!ReachPrinter(parent, printout, prompt)) {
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
    const bool toQueue = !PrintsToFile();
    dialog.Start(printout.GetTitle(), DeviceName(), toQueue ? std::string() : OutputName());
    {
        const DisabledWindow disabled(parent, &dialog);
        Run run(dialog);
        if (toQueue) {
            std::string where;
            CupsAnswer reached;
            run.OffWindowThread([&] { reached = run.cups.DeviceUri(QueueName(), where); });
            failure = FailureOf(reached);
            dialog.SetDevice(DeviceName(), where);
        }
        for (int job = 0; job < plan.jobs && !failure && !dialog.Cancelled(); ++job) {
            run.LetWindowsWork();
            if (!dialog.Cancelled()) {
                failure = PrintJob(run, printout, plan);
            }
        }
        if (run.printingBegun) {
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

// The printer, perhaps not asked for since start-up, may have gone or been renamed meanwhile:
// the Print dialog then starts on the system's default printer now. The Print dialog asks the
// print server without bound, so it opens only once the server has answered here. Meanwhile the
// "Printing" dialog shows at once, and its Cancel ends the run.
bool TPrinter::ReachPrinter(TWindow* parent, TPrintout& printout, bool prompt) {
    TPrintingDialog& dialog = PrintingDialogOver(parent);
    dialog.Start(printout.GetTitle(), Printer || SetupKnown() ? DeviceName() : std::string(), {});
    std::atomic<bool> cancel{false};
    const auto cancelled = [&dialog] { return dialog.Cancelled(); };
    CupsAnswer found;
    std::optional<CupsQueueDefaults> now;
    bool noAnswer = false;
    {
        const DisabledWidget disabled(MenuOf(parent));
        AwaitDefaults(cancel, cancelled);
        const std::string queue = QueueName();
        if (!dialog.Cancelled()) {
            dialog.SetDevice(DeviceName(), {});
            OffWindowThread(
                [&] {
                    CupsSession cups(&cancel);
                    if (queue.empty()) {
                        // The file printer needs no server, but the Print dialog lists the
                        // server's printers.
                        if (prompt) {
                            cups.DefaultQueue();
                            noAnswer = cups.NoAnswer();
                        }
                        return;
                    }
                    found = cups.FindQueue(queue);
                    if (!found.ok() && prompt && found.kind == CupsAnswer::Kind::Refused) {
                        now = cups.DefaultQueue();
                    }
                },
                cancel, cancelled);
        }
    }
    dialog.Finish();
    if (dialog.Cancelled()) {
        return false;
    }
    if (noAnswer) {
        found = {CupsAnswer::Kind::NoAnswer, {}};
    }
    if (!found.ok()) {
        if (!prompt || found.kind == CupsAnswer::Kind::NoAnswer) {
            ReportFailureOn(parent, printout.GetTitle(), "on " + DeviceName(),
                            FailureOf(found).value_or(std::string()));
            return false;
        }
        FollowDefaultPrinter(now ? now->name : std::string());
    }
    return true;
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

bool TPrinter::DrawJob(Run& run, TPrintout& printout, const JobPlan& plan,
                       QPagedPaintDevice& device) {
    QPainter painter(&device);
    const QPageLayout layout = device.pageLayout();
    const int resolution = device.logicalDpiX();
    const QRect sheet = layout.fullRectPixels(resolution);
    // The context gives its pen back before the job ends.
    std::optional<TDC> dc(std::in_place, painter, resolution, resolution);
    printout.SetPrintParams(&*dc, TPoint{sheet.width(), sheet.height()});
    if (!run.printingBegun) {
        printout.BeginPrinting();
        run.printingBegun = true;
    }
    printout.BeginDocument(1, std::numeric_limits<int>::max(), 0);

    bool pageStarted = false;
    // Banding means nothing to these devices: the band of every call is the whole sheet.
    auto printPage = [&](int page) {
        if (pageStarted) {
            device.newPage();
        }
        pageStarted = true;
        run.dialog.SetPage(page);
        run.LetWindowsWork();
        if (run.dialog.Cancelled()) {
            return false;
        }
        TRect band{0, 0, sheet.width(), sheet.height()};
        printout.PrintPage(page, band, 0);
        run.LetWindowsWork();
        return !run.dialog.Cancelled();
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
    painter.end();
    return !run.dialog.Cancelled();
}

// Each job is drawn as a PDF in memory: a file is then written whole or not at all (the PDF
// writer does not notice a short write), and a queue's document is handed to the print system
// off the window thread.
std::optional<std::string> TPrinter::PrintJob(Run& run, TPrintout& printout, const JobPlan& plan) {
    const QString title = Device().docName();
    std::optional<WholeFile> file;
    if (PrintsToFile()) {
        if (WritesJobFiles()) {
            Device().setOutputFileName(QString::fromStdString(NextJobFile()));
        }
        // Opened first, so a file that cannot be made is reported before anything is drawn.
        file.emplace(Device().outputFileName().toStdString());
        if (!file->Open()) {
            return file->Error();
        }
    }

    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(Device().resolution());
        writer.setPageLayout(QPageLayout(Device().pageLayout().pageSize(),
                                         Device().pageLayout().orientation(), QMarginsF()));
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        if (!DrawJob(run, printout, plan, writer)) {
            return std::nullopt;  // a job called off leaves no file
        }
    }
    const QByteArray& bytes = document.data();

    if (file) {
        if (!file->Commit(std::string_view(bytes.constData(), bytes.size()))) {
            return file->Error();
        }
        if (WritesJobFiles()) {
            const QString pdf = Device().outputFileName();
            QFile record(pdf.left(pdf.size() - 4) + QStringLiteral(".txt"));
            if (!record.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                return record.errorString().toStdString();
            }
            record.write(
                QStringLiteral("name=%1\ncopies=%2\n").arg(title).arg(plan.copiesPerJob).toUtf8());
        }
        return std::nullopt;
    }

    const std::string pdf = bytes.toStdString();
    const CupsOptions options = JobOptions(Device(), plan.copiesPerJob, Collate);
    const std::string queue = QueueName();
    CupsAnswer handed;
    run.OffWindowThread(
        [&] { handed = run.cups.PrintPdf(queue, title.toStdString(), pdf, options); });
    return FailureOf(handed);
}

void TPrinter::ReportFailure(TWindow* parent, const std::string& title,
                             const std::string& reason) const {
    ReportFailureOn(
        parent, title,
        PrintsToFile()
            ? "to \"" + EscapeControlBytes(Device().outputFileName().toStdString()) + "\""
            : "on " + EscapeControlBytes(DeviceName()),
        reason);
}

void TPrinter::ReportFailureOn(TWindow* parent, const std::string& title, const std::string& where,
                               const std::string& reason) const {
    ReportNotPrinted(parent != nullptr ? parent->GetHandle() : nullptr, title, where, reason);
}
