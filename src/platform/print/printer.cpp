// TPrinter: the current printer and its settings as the classic record, and the dialogs that
// change them. The printer is a record of the program's own; Qt's printing is loaded only for
// the Print dialog and a queue's own setup, through the print module.
#include "printer.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

#include "pending_printer_p.h"
#include "platform/cups/cups_client.h"
#include "platform/ui/window.h"
#include "print_device_p.h"
#include "print_failure_p.h"
#include "print_module_p.h"
#include "print_server_wait_p.h"
#include "printing_dialog_p.h"
#include "qt_printers_p.h"

// Start-up asks the print system for the default printer's name, paper and orientation only: Qt's
// own look-up loads every printer and the default one's description. The question goes out on a
// thread of its own, once asked for, and the window never waits for it: the window thread hears
// of the answer through a queued call, and the device is made when first needed.
TPrinter::TPrinter()
    : Mailbox(std::make_unique<QObject>()), Pending(std::make_unique<PendingDevice>()) {
    auto lookup = std::make_shared<DefaultsLookup>();
    Pending->lookup = lookup;
    QObject* mailbox = Mailbox.get();
    lookup->tell = [this, mailbox] {
        QMetaObject::invokeMethod(
            mailbox, [this] { LookupEnded(); }, Qt::QueuedConnection);
    };
}

// Queued, so the events waiting now (the paint that asks) are handled before the print system
// is loaded.
void TPrinter::AskDefaults() {
    if (!Pending || Pending->asked) {
        return;
    }
    QMetaObject::invokeMethod(
        Mailbox.get(),
        [this] {
            if (Pending) {
                Pending->Ask();
            }
        },
        Qt::QueuedConnection);
}

TPrinter::PendingDevice& TPrinter::Defaults() const {
    Pending->Settle(PrintServerPatience());
    NoAnswerAtStart = Pending->noAnswer;
    return *Pending;
}

void TPrinter::LookupEnded() {
    if (Pending) {
        Pending->Settle(std::chrono::milliseconds(0));
        NoAnswerAtStart = Pending->noAnswer;
    }
    // Only a caller shown the paper the printer had before its answer needs to hear of it.
    if (std::exchange(InterimShown, false) && SetupArrived) {
        SetupArrived();
    }
}

void TPrinter::AwaitDefaults(std::atomic<bool>& cancel, const std::function<bool()>& cancelled) {
    if (SetupKnown()) {
        return;
    }
    Pending->Ask();
    const std::shared_ptr<DefaultsLookup> lookup = Pending->lookup;
    OffWindowThread([&] { lookup->WaitEnded(PrintServerPatience(), cancel); }, cancel, cancelled);
    // Still no answer by the bound: the question is given up on.
    Pending->Settle(std::chrono::milliseconds(1));
    NoAnswerAtStart = Pending->noAnswer;
}

bool TPrinter::SetupKnown() const {
    return !Pending || Pending->Settled();
}

bool TPrinter::AwaitingSetup() const {
    return !GivenSetup && !Printer && Pending && ShownBeforeAnswer();
}

bool TPrinter::ShownBeforeAnswer() const {
    Pending->Settle(std::chrono::milliseconds(0));
    NoAnswerAtStart = Pending->noAnswer;
    InterimShown = InterimShown || !Pending->Settled();
    return !Pending->Settled();
}

void TPrinter::WhenSetupKnown(std::function<void()> then) {
    SetupArrived = std::move(then);
}

void TPrinter::WhenPaperChosen(std::function<void()> then) {
    PaperChosen = std::move(then);
}

PrintDevice& TPrinter::Device() const {
    if (!Printer) {
        const PendingDevice& pending = Defaults();
        PrintDevice device;
        device.paper = pending.Paper();
        device.orientation = pending.orientation;
        // A queue is set up as the print system has it, by the print module; without the module
        // the queue is kept as it was named, printing on one side.
        std::string why;
        const PrintModuleTable* module = pending.name.isEmpty() ? nullptr : LoadPrintModule(why);
        Printer = std::make_unique<PrintDevice>(module != nullptr
                                                    ? module->queueDevice(pending.name, device)
                                                    : DeviceLike(device, pending.name));
        Pending.reset();
    }
    return *Printer;
}

TPrinter::TPrinter(const DevMode& settings, std::string outputFolder)
    : Printer(std::make_unique<PrintDevice>()),
      GivenSetup(settings),
      OutputFolder(std::move(outputFolder)) {
    const QPageLayout layout = LayoutOf(settings);
    Device().paper = layout.pageSize();
    Device().orientation = layout.orientation();
}

TPrinter::~TPrinter() = default;

DevMode TPrinter::GetSetup() const {
    DevMode mode;
    if (GivenSetup) {
        mode = *GivenSetup;
    } else if (Printer) {
        mode = SetupOf(Printer->Layout());
    } else {
        // Never waits: until the print system answers, the paper the window shows meanwhile.
        ShownBeforeAnswer();
        mode = SetupOf(QPageLayout(Pending->Paper(), Pending->orientation, QMarginsF()));
    }
    mode.dmCopies = static_cast<std::int16_t>(Copies);
    return mode;
}

bool TPrinter::PrintsToFile() const {
    if (!Printer) {
        return Defaults().name.isEmpty();
    }
    return Printer->PrintsToFile();
}

std::string TPrinter::QueueName() const {
    if (PrintsToFile()) {
        return {};
    }
    return (Printer ? Printer->queue : Defaults().name).toStdString();
}

bool TPrinter::WritesJobFiles() const {
    return !OutputFolder.empty() && PrintsToFile();
}

std::string TPrinter::DeviceName() const {
    return PrintsToFile() ? kPdfFilePrinter : QueueName();
}

std::string TPrinter::OutputName() const {
    if (WritesJobFiles()) {
        return OutputFolder;
    }
    if (PrintsToFile()) {
        return Device().outputFileName.toStdString();
    }
    return WhereOf(QString::fromStdString(QueueName())).toStdString();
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
            GivenSetup = SetupOf(Device().Layout());
        } else {
            GivenSetup.reset();
        }
    }
}

void TPrinter::FollowDefaultPrinter(const std::string& queue) {
    if (!Printer) {
        Defaults().name = QString::fromStdString(queue);
        return;
    }
    *Printer = DeviceLike(Device(), QString::fromStdString(queue));
    FollowChangedPrinter();
}

// The printer, paper and orientation held, without making the device: Print Setup asks the print
// server itself, within its bound.
PrinterChoice TPrinter::HeldChoice() {
    if (Printer) {
        return {Printer->queue, Printer->paper, Printer->orientation};
    }
    std::atomic<bool> cancel{false};
    AwaitDefaults(cancel, [] { return false; });
    const PendingDevice& pending = Defaults();
    return {pending.name, pending.Paper(), pending.orientation};
}

void TPrinter::Setup(TWindow* parent) {
    const PrinterChoice before = HeldChoice();
    const std::optional<PrinterChoice> choice =
        RunPrintSetupDialog(parent != nullptr ? parent->Widget() : nullptr, before, SizeText,
                            [this](const std::string& queue) {
                                return CorrectionOfQueue && CorrectionOfQueue(queue).has_value();
                            });
    if (!choice) {
        return;
    }
    const bool samePrinter = choice->printerName == before.printerName;
    const bool samePaper =
        choice->paper.isEquivalentTo(before.paper) && choice->orientation == before.orientation;
    if (samePrinter && samePaper) {
        return;
    }
    if (!Printer) {
        // Still no device: it is made on the choice when first needed.
        Pending->name = choice->printerName;
        Pending->paper = choice->paper;
        Pending->orientation = choice->orientation;
        return;
    }
    if (!samePrinter) {
        *Printer = DeviceLike(Device(), choice->printerName);
    }
    Device().paper = choice->paper;
    Device().orientation = choice->orientation;
    FollowChangedPrinter();
}

void TPrinter::SetPaperSize(std::int32_t width, std::int32_t height) {
    const bool landscape = width > height;
    const QPageSize paper = ExactPaper(std::min(width, height), std::max(width, height));
    const QPageLayout::Orientation orientation =
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!Printer) {
        Defaults().paper = paper;
        Defaults().orientation = orientation;
    } else {
        Device().paper = paper;
        Device().orientation = orientation;
    }
    if (GivenSetup) {
        GivenSetup = SetupOf(QPageLayout(paper, orientation, QMarginsF()));
    }
}

// The dialog works on a printer of its own, which replaces the held one on OK only: Cancel
// leaves every setting as it was. A program without its print module says so and prints
// nothing.
bool TPrinter::RunPrintDialog(TWindow* parent) {
    std::string problem;
    const std::optional<PrintDevice> chosen =
        ::RunPrintDialog(parent != nullptr ? parent->Widget() : nullptr, Device(), problem);
    if (!chosen) {
        if (!problem.empty()) {
            ReportFailure(parent, Device().docName.toStdString(), problem);
        }
        return false;
    }
    const bool samePrinter = chosen->queue == Device().queue;
    const bool samePaper = chosen->Layout().isEquivalentTo(Device().Layout());
    Copies = std::max(1, chosen->copies);
    Collate = chosen->collate;
    *Printer = *chosen;
    if (!samePrinter || !samePaper) {
        FollowChangedPrinter();
    }
    // The page is drawn for the paper the printer now prints on.
    if (!samePaper && PaperChosen) {
        PaperChosen();
    }
    return true;
}
