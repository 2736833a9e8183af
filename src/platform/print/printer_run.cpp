// TPrinter's print run: the printer reached, the Print dialog, then each job made while the
// "Printing" dialog shows, and a failure reported with its reason.
#include <atomic>
#include <optional>

#include "default_pdf_file_p.h"
#include "platform/core/detached_thread_p.h"
#include "platform/ui/window.h"
#include "print_device_p.h"
#include "print_failure_p.h"
#include "print_module_p.h"
#include "printer_run_p.h"
#include "printout.h"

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
    Device().docName = title;
    if (WritesJobFiles()) {
        Device().outputFileName = QString::fromStdString(NextJobFile());
    } else if (PrintsToFile() && Device().outputFileName.isEmpty()) {
        Device().outputFileName = DefaultPdfFileFor(title);
    }
    Device().copies = Copies;
    Device().collate = Collate;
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
    Device().copies = Copies;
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
    // The print module, which the Print dialog and a queue's setup need, is loaded on a thread
    // of its own while the window thread waits for the print server below, rather than after.
    if (prompt || !Printer || !Printer->PrintsToFile()) {
        StartDetachedThread([] {
            std::string why;
            LoadPrintModule(why);
        });
    }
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
        // The file printer needs no server: only its Print dialog, which lists the server's
        // printers, asks one. Without that no thread is started for the question.
        if (!dialog.Cancelled()) {
            dialog.SetDevice(DeviceName(), {});
        }
        if (!dialog.Cancelled() && (!queue.empty() || prompt)) {
            OffWindowThread(
                [&] {
                    CupsSession cups(&cancel);
                    if (queue.empty()) {
                        cups.DefaultQueue();
                        noAnswer = cups.NoAnswer();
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
    // Straight on to the pages, with no Print dialog or message in between, the dialog stays up
    // for them rather than going and coming back at once.
    if (prompt || dialog.Cancelled() || !found.ok()) {
        dialog.Finish();
    }
    if (dialog.Cancelled()) {
        return false;
    }
    if (noAnswer) {
        found = {CupsAnswer::Kind::NoAnswer, {}};
    }
    if (!found.ok()) {
        if (!prompt || found.kind == CupsAnswer::Kind::NoAnswer) {
            ReportFailureOn(parent, printout.GetTitle(), OnPrinter(DeviceName()),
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
