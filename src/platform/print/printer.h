// The current printer and its settings, shown as the classic printer-settings record; the Print
// and Print Setup dialogs and the print run.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "paper_size_text.h"
#include "platform/core/printer_correction.h"
#include "platform/cups/print_server_patience.h"
#include "platform/draw/printer_settings.h"

class TWindow;
class TPrintout;
class TPrintingDialog;
class QObject;
struct PrinterChoice;
struct PrintDevice;

class TPrinter {
  public:
    // The system's default printer with its default paper; the PDF file printer with the
    // locale's paper when there is none.
    TPrinter();
    // A printer that shows `settings` as its own, prints on their paper and writes every job
    // into `outputFolder` as "job-<n>.pdf", with "job-<n>.txt" beside it naming the job and its
    // copies (for tests).
    TPrinter(const DevMode& settings, std::string outputFolder);
    virtual ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The settings of the current printer. Never waits: until the print system has answered
    // the start-up question, the locale's paper.
    DevMode GetSetup() const;
    // Whether the settings are the printer's own, or the print system gave no answer in time.
    bool SetupKnown() const;
    // Whether the print system's answer to the start-up question is still to come, taking it if
    // it is there; while it is, a caller that shows a page of its own hears of the answer as
    // one shown GetSetup's paper does, without the locale's paper being looked up.
    bool AwaitingSetup() const;
    // Whether the print system gave no answer at start-up within the bound: the settings are
    // then the locale's paper on the PDF file printer.
    bool DefaultsUnanswered() const { return NoAnswerAtStart; }
    // Asks the print system for the default printer's settings, off the window thread, once the
    // events waiting now have been handled; until then nothing of the print system is loaded.
    // Any wait for the settings asks at once.
    void AskDefaults();
    // `then` runs on the window thread when the answer to the start-up question comes after
    // GetSetup gave the paper shown meanwhile, or AwaitingSetup said it was awaited.
    void WhenSetupKnown(std::function<void()> then);
    // `then` runs when the Print dialog chose another paper or orientation, before anything is
    // drawn on it.
    void WhenPaperChosen(std::function<void()> then);
    // The correction of a print queue's jobs, nothing for a queue printed as it is.
    using CorrectionOf = std::function<std::optional<PrinterCorrection>(const std::string& queue)>;
    // Every job on a print queue is drawn through the inverse of `correctionOf(queue)` from now
    // on, unless its printout says otherwise; Print Setup says which queues have one. Jobs to
    // PDF files are never corrected.
    void CorrectJobsBy(CorrectionOf correctionOf) { CorrectionOfQueue = std::move(correctionOf); }
    // Runs the Print Setup dialog; OK replaces the held settings, Cancel keeps them.
    virtual void Setup(TWindow* parent);
    // How Print Setup reads and shows the sides of a custom size.
    void SetPaperSizeText(PaperSizeText text) { SizeText = std::move(text); }
    // Whether the printer writes PDF files, which take a page of any size.
    bool TakesAnyPaper() const { return PrintsToFile(); }
    // Prints on a page of `width` by `height` micrometres from now on: a custom size, or the
    // paper of that size, turned to landscape when it is wider than high.
    void SetPaperSize(std::int32_t width, std::int32_t height);
    // Prints `printout`, asking first with the Print dialog when `prompt`. False when cancelled
    // or failed; a failed job is reported in a message box with the print system's reason.
    virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);

    // The printer's name (kPdfFilePrinter for the file printer) and where its pages go.
    std::string DeviceName() const;
    std::string OutputName() const;
    // The print queue the held printer prints on; empty for the file printer.
    std::string QueueName() const;
    // The choices last made in the Print dialog.
    int GetCopies() const { return Copies; }
    bool GetCollate() const { return Collate; }
    // The device, made on first use.
    PrintDevice& Device() const;

  protected:
    mutable std::unique_ptr<PrintDevice> Printer;
    std::optional<DevMode> GivenSetup;
    std::string OutputFolder;

  private:
    // How the copies are made: jobs of their own, a copy count the device honours, or pages
    // repeated in one job for a device (a file) that cannot make copies.
    struct JobPlan {
        int jobs = 1;
        int copiesPerJob = 1;
        int passes = 1;          // the whole document, once a copy (collated)
        int repeatsPerPage = 1;  // each page, once a copy (not collated)
    };

    // What one print run shares between its jobs.
    struct Run;

    // False when the run ends before the Print dialog: cancelled, or the printer not reached.
    bool ReachPrinter(TWindow* parent, TPrintout& printout, bool prompt);
    PrinterChoice HeldChoice();
    // Waits for the answer to the start-up question, at most the bound, while the windows keep
    // working; `cancelled` calls the wait off.
    void AwaitDefaults(std::atomic<bool>& cancel, const std::function<bool()>& cancelled);
    bool RunPrintDialog(TWindow* parent);
    JobPlan PlanJobs() const;
    // The "Printing" dialog over `parent`, made once and shown for every run.
    TPrintingDialog& PrintingDialogOver(TWindow* parent);
    // The reason when the job failed.
    std::optional<std::string> PrintJob(Run& run, TPrintout& printout, const JobPlan& plan);
    // Records the printout's page and writes the job's PDF into `document`, a page for every
    // copy the job makes by itself; false when the run was cancelled meanwhile.
    bool WriteJob(Run& run, TPrintout& printout, const JobPlan& plan, std::string& document);
    void ReportFailure(TWindow* parent, const std::string& title, const std::string& reason) const;
    void ReportFailureOn(TWindow* parent, const std::string& title, const std::string& where,
                         const std::string& reason) const;
    // After a dialog changed the printer or its paper: the held record follows.
    void FollowChangedPrinter();
    // The system's default printer now (the file printer when there is none) in the place of a
    // printer that has gone, on the same paper.
    void FollowDefaultPrinter(const std::string& queue);
    bool PrintsToFile() const;
    bool WritesJobFiles() const;
    std::string NextJobFile() const;

    int Copies = 1;
    bool Collate = true;
    PaperSizeText SizeText;
    std::unique_ptr<TPrintingDialog> RunDialog;
    struct PendingDevice;
    // The default printer's settings, waiting for the print system's answer at most the bound.
    PendingDevice& Defaults() const;
    // On the window thread, when the start-up question has been answered or given up.
    void LookupEnded();
    // Takes the start-up answer if it is there, without waiting; true while it is still to come,
    // and the caller, shown a paper meanwhile, is then told of it (SetupArrived) when it comes.
    bool ShownBeforeAnswer() const;
    // Receives the queued call that says the start-up question has ended.
    std::unique_ptr<QObject> Mailbox;
    mutable std::unique_ptr<PendingDevice> Pending;
    mutable bool InterimShown = false;
    mutable bool NoAnswerAtStart = false;
    std::function<void()> SetupArrived;
    std::function<void()> PaperChosen;
    CorrectionOf CorrectionOfQueue;
};
