// The whole program printing on a real print system: a private CUPS scheduler, started and
// stopped here, is the machine's only printer, and its queue writes the sheets as a PDF.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/korvel_printout.h"
#include "e2e/cups_environment.h"
#include "resources/ids.h"
#include "support/cups_server.h"
#include "support/default_design_lines.h"
#include "support/dialog_input.h"
#include "support/event_waits.h"
#include "support/export_process.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/no_print_server.h"
#include "support/page_file_checks.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"
#include "support/scaled_run.h"
#include "support/scoped_environment.h"
#include "support/sheet_view.h"
#include "support/spoken_language.h"
#include "support/text_fit.h"

namespace {

constexpr char kTitle[] = "Korvel manuscript paper";
constexpr char kOtherQueue[] = "korvelother";

// The program's bound on the print server while the server runs and must answer: generous, so
// that no answer is late on a loaded machine. A test that wants the bound to pass sets a short
// one only once the server is stopped, or just before: a stopped server never answers, so that
// bound passes whatever the load, and nothing the test checks has to happen within it.
constexpr std::chrono::seconds kAnsweringServerPatience{60};
constexpr std::chrono::milliseconds kStoppedServerPatience{1500};
constexpr std::chrono::milliseconds kShortStoppedServerPatience{800};

class PrintE2eTest : public MainWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NE(CupsEnvironment::Server, nullptr);
        ASSERT_TRUE(CupsEnvironment::Server->Running())
            << "the private print system is not running: " << CupsEnvironment::Server->Error();
        ASSERT_TRUE(Cups().AddQueue()) << Cups().Error();
        QFile::remove(QString::fromStdString(Cups().OutputFile()));
        JobsBefore = Cups().CompletedJobs().size();
        SetPrintServerPatience(kAnsweringServerPatience);
    }

    void TearDown() override {
        // Resumed first, so that a thread still asking the server is answered and ends before
        // the window's tear-down waits for it.
        Cups().Resume();
        MainWindowTest::TearDown();
        Cups().RemoveQueue(kOtherQueue);
        SetPrintServerPatience(std::chrono::seconds(10));
    }

    static CupsServer& Cups() { return *CupsEnvironment::Server; }

    // The program on the system's default printer.
    void StartProgram() {
        MainWindowTest::StartProgram();
        if (WaitForPrinterSettings && !HasFatalFailure()) {
            ASSERT_TRUE(WaitFor([this] { return Client().GetPrinter().SetupKnown(); }))
                << "the print system's answer about the default printer never came";
            // The repaint on the printer's paper is done before the test looks.
            ASSERT_TRUE(RunRequestedPaints());
        }
    }

    // The program's printer, the default one at start-up, is deleted; another queue is left,
    // made the default when `otherBecomesDefault`.
    void LoseTheDefaultPrinter(bool otherBecomesDefault) {
        ASSERT_TRUE(Cups().AddOtherQueue(kOtherQueue)) << Cups().Error();
        ASSERT_TRUE(Cups().RemoveQueue()) << Cups().Error();
        if (otherBecomesDefault) {
            ASSERT_TRUE(Cups().Command("lpadmin", {"-d", kOtherQueue})) << Cups().Error();
        }
    }

    // File > Print as a user types it: Alt+F opens the menu, P chooses Print.
    void PrintByKeys() {
        QTest::keyClick(App->GetMainWindow()->Widget(), Qt::Key_F, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "Alt+F opened no menu";
        QTest::keyClick(menu, Qt::Key_P);
    }

    // File > Print, answered with `answer`; the "Printing" dialog as it showed the page.
    PrintingDialogSeen Print(PrintDialogAnswer answer = PrintOk()) {
        const PrintingDialogWatcher watcher;
        PrintDialogSeen seen;
        WhenPrintDialogShown(&seen, answer);
        ChooseMenuItem(CM_PRINT);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.printer, QString::fromLatin1(CupsServer::kQueue));
        return watcher.Seen;
    }

    // Starts the program while the print server is stopped, before it can answer; the preview's
    // paints are counted in Paints from then on.
    void StartWhileTheServerIsStopped() {
        ASSERT_TRUE(Cups().Pause());
        WaitForPrinterSettings = false;
        StartProgram();
        Client().Widget()->installEventFilter(&Paints);
    }

    // The one message of a run that gave up on the stopped server after kStoppedServerPatience;
    // the window is usable again.
    void ExpectNoAnswerReported() {
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls.front().text,
                  "'Korvel manuscript paper' could not be printed on korveltest: The print server "
                  "did not answer within 1.5 seconds.");
        EXPECT_EQ(Messages.calls.front().style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(PrintingDialog(), nullptr);
        EXPECT_TRUE(Client().IsWindowEnabled());
    }

    // The jobs finished since the test began, once `count` of them are.
    std::vector<CupsServer::Job> NewJobs(std::size_t count) {
        EXPECT_TRUE(Cups().WaitForJobs(JobsBefore + count))
            << "the print system finished " << Cups().CompletedJobs().size() - JobsBefore
            << " jobs";
        std::vector<CupsServer::Job> jobs = Cups().CompletedJobs();
        jobs.erase(jobs.begin(), jobs.begin() + static_cast<std::ptrdiff_t>(JobsBefore));
        return jobs;
    }

    // The sheet the queue wrote: the default design's ten lines from 25.4 mm, every line from
    // 25.4 mm to `lineEnd` from the left edge.
    void ExpectDefaultSheet(int width, int height, int lineEnd) {
        const RenderedPage page = ReadPdfPage(Cups().OutputFile());
        EXPECT_NEAR(page.width, width, 1);
        EXPECT_NEAR(page.height, height, 1);
        const std::vector<int> rows = DefaultRows();
        ASSERT_EQ(page.lines.size(), rows.size());
        for (std::size_t i = 0; i < page.lines.size(); ++i) {
            EXPECT_NEAR(page.lines[i].Centre(), rows[i], 1) << "line " << i;
            EXPECT_NEAR(page.lines[i].firstColumn, kDefaultFirstColumn, 1) << "line " << i;
            EXPECT_NEAR(page.lines[i].lastColumn, lineEnd - 1, 1) << "line " << i;
            EXPECT_NEAR(page.lines[i].Thickness(), 2, 1) << "line " << i;
        }
    }

    std::size_t JobsBefore = 0;
    // StartProgram waits until the print system has said which paper the default printer has.
    bool WaitForPrinterSettings = true;
};

// The program starts on the system's default printer and its default paper (this queue's is
// Letter), and prints there through the system's Print dialog.
TEST_F(PrintE2eTest, PrintsOnTheDefaultPrintersPaper) {
    StartProgram();
    EXPECT_EQ(Client().GetPrinter().DeviceName(), CupsServer::kQueue);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({215900, 279400}));
    const PrintingDialogSeen look = Print();
    const std::vector<CupsServer::Job> jobs = NewJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].name, kTitle);
    EXPECT_EQ(jobs[0].pages, 1);
    ExpectDefaultSheet(2159, 2794, 1905);

    EXPECT_TRUE(look.shown);
    EXPECT_EQ(look.title, "'Korvel manuscript paper' on the");
    EXPECT_EQ(look.device, ("korveltest on file://" + Cups().OutputFile()).substr(0, 79));
    EXPECT_EQ(look.page, "Now printing Page 1 of");
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_TRUE(Client().IsWindowEnabled());
}

// Start-up asks the print system for the default printer and its defaults only: no list of
// every printer, no printer description.
TEST_F(PrintE2eTest, StartUpAsksOnlyForTheDefaultPrinter) {
    ASSERT_TRUE(Cups().AddOtherQueue(kOtherQueue)) << Cups().Error();
    const std::size_t before = Cups().Requests().size();
    StartProgram();
    EXPECT_EQ(Client().GetPageSize(), PaperSize({215900, 279400}));
    std::vector<std::string> requests = Cups().RequestsUntilNow();
    ASSERT_GE(requests.size(), before) << "the scheduler's notes did not come";
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_FALSE(requests.empty());
    std::string all;
    for (const std::string& request : requests) {
        all += request + "\n";
    }
    EXPECT_LE(requests.size(), 2u) << all;
    EXPECT_EQ(all.find("CUPS-Get-Printers"), std::string::npos) << all;
    EXPECT_EQ(all.find(".ppd"), std::string::npos) << all;
    EXPECT_EQ(all.find("CUPS-Get-PPD"), std::string::npos) << all;
    EXPECT_NE(all.find("CUPS-Get-Default"), std::string::npos) << all;
}

TEST_F(PrintE2eTest, PrintsOnThePaperChosenInPrintSetup) {
    StartProgram();
    SetupDialogSeen seen;
    WhenPrintSetupShown(&seen, SetupOk(QStringLiteral("A4")));
    ChooseMenuItem(CM_PRINTSETUP);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.printers.contains(QStringLiteral("korveltest (default printer)")));
    EXPECT_TRUE(seen.printers.contains(QStringLiteral("PDF file")));
    EXPECT_EQ(seen.printer, QStringLiteral("korveltest (default printer)"));
    EXPECT_EQ(seen.paper, QStringLiteral("Letter"));
    EXPECT_TRUE(seen.papers.contains(QStringLiteral("A4")));
    EXPECT_EQ(Client().GetPageSize(), PaperSize({210000, 297000}));
    EXPECT_TRUE(Messages.calls.empty());

    Print();
    ASSERT_EQ(NewJobs(1).size(), 1u);
    ExpectDefaultSheet(2100, 2970, 1846);
}

// The queue's own printer description takes no custom size; this one, made from it, takes any
// from 1 x 1 in (72 points) to 20 x 28 in (1440 x 2016 points).
constexpr char kCustomQueue[] = "korvelcustom";
constexpr char kCustomSizes[] =
    "*VariablePaperSize: True\n"
    "*MaxMediaWidth: \"1440\"\n"
    "*MaxMediaHeight: \"2016\"\n"
    "*HWMargins: 0 0 0 0\n"
    "*CustomPageSize True: \"pop pop pop <</PageSize [5 -2 roll]/ImagingBBox null>>"
    "setpagedevice\"\n"
    "*End\n"
    "*ParamCustomPageSize Width: 1 points 72 1440\n"
    "*ParamCustomPageSize Height: 2 points 72 2016\n"
    "*ParamCustomPageSize WidthOffset: 3 points 0 0\n"
    "*ParamCustomPageSize HeightOffset: 4 points 0 0\n"
    "*ParamCustomPageSize Orientation: 5 int 0 0\n";

// A queue whose printer description takes custom sizes offers one in Print Setup, within the
// range its print server names: the size typed is the page drawn and the sheet the queue
// writes. A size beyond the range is refused with the range in the default unit; the queue that
// takes none says so.
TEST_F(PrintE2eTest, CustomSizesWithinWhatTheQueueTakes) {
    const std::string ppd =
        Folder.Write("custom.ppd", TempFolder::Read(CupsServer::QueuePpd()) + kCustomSizes);
    ASSERT_TRUE(Cups().AddOtherQueue(kCustomQueue, ppd)) << Cups().Error();
    QFile::remove(QString::fromStdString(Cups().OutputFileOf(kCustomQueue)));
    StartProgram();

    SetupDialogSeen none;
    WhenPrintSetupShown(&none, SetupCancel(QStringLiteral("Custom size")));
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_FALSE(none.customOffered);
    EXPECT_EQ(none.customNote, QStringLiteral("This printer takes no custom size."));

    SetupDialogSeen beyond;
    WhenPrintSetupShown(&beyond, SetupCustomOk(QStringLiteral("230"), QStringLiteral("800"),
                                               QString::fromLatin1(kCustomQueue)));
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_TRUE(beyond.customOffered);
    EXPECT_TRUE(beyond.stayedOpen);
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls.front().text,
              "This printer takes custom sizes from 25.4 mm to 508 mm wide and from 25.4 mm to "
              "711.2 mm high.");
    Messages.calls.clear();

    // Typed for the PDF file first, the size stays when the queue is chosen after it.
    SetupDialogSeen taken;
    SetupDialogAnswer typedFirst =
        SetupCustomOk(QStringLiteral("230"), QStringLiteral("300"), QStringLiteral("PDF file"));
    typedFirst.thenPrinter = QString::fromLatin1(kCustomQueue);
    WhenPrintSetupShown(&taken, typedFirst);
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_FALSE(taken.stayedOpen);
    EXPECT_EQ(taken.customNote, QString());
    EXPECT_EQ(taken.shownAtOk, QStringLiteral("Custom size"));
    EXPECT_EQ(taken.customWidthAtOk, QStringLiteral("230 mm"));
    EXPECT_EQ(taken.customHeightAtOk, QStringLiteral("300 mm"));
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(Client().GetPageSize(), PaperSize({230000, 300000}));

    PrintDialogSeen printed;
    WhenPrintDialogShown(&printed);
    ChooseMenuItem(CM_PRINT);
    ASSERT_EQ(NewJobs(1).size(), 1u);
    // Sent as the custom media "Custom.230x300mm"; the print system's filters lay a custom sheet
    // out in whole points, which takes a third of a millimetre at most off each side.
    const RenderedPage page = ReadPdfPage(Cups().OutputFileOf(kCustomQueue));
    const std::string box = PdfPageSize(Cups().OutputFileOf(kCustomQueue));
    EXPECT_NEAR(page.width, 2300, 4) << box;
    EXPECT_NEAR(page.height, 3000, 4) << box;
    const std::vector<int> rows = DefaultRows();
    ASSERT_EQ(page.lines.size(), rows.size());
    EXPECT_NEAR(page.lines.front().Centre(), rows.front(), 1);
    EXPECT_TRUE(Cups().RemoveQueue(kCustomQueue));
}

// A paper chosen in the Print dialog's printer properties is the sheet printed and the page
// drawn; a Print dialog whose properties were not opened keeps the paper in force.
TEST_F(PrintE2eTest, PrintsOnThePaperChosenInThePrintDialog) {
    StartProgram();
    PrintDialogAnswer answer = PrintOk();
    answer.paper = QStringLiteral("A4");
    Print(answer);
    ASSERT_EQ(NewJobs(1).size(), 1u);
    ExpectDefaultSheet(2100, 2970, 1846);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({210000, 297000}));
    EXPECT_TRUE(Messages.calls.empty());

    Print();
    ASSERT_EQ(NewJobs(2).size(), 2u);
    ExpectDefaultSheet(2100, 2970, 1846);
}

// A printer chosen in the Print dialog stays for the later prints and for Print Setup; the page
// is drawn for the page size already in force. The PDF file is the one korvel-export writes for
// the same design and paper.
TEST_F(PrintE2eTest, PrinterChosenInThePrintDialogStays) {
    const std::string settings = Folder.Write("program/korvel.ini", "[Defaults]\n");
    StartProgram();
    const std::string file = Folder.Path() + "chosen.pdf";
    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen, PrintOkToFile(QString::fromStdString(file)));
    ChooseMenuItem(CM_PRINT);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(PdfPageCount(file), 1);
    EXPECT_EQ(ReadPdfPage(file).lines.size(), 10u);
    const std::string exported = Folder.Path() + "exported.pdf";
    const ExportResult run = RunProgram({"--paper", "Letter", "--settings", settings, exported});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(TempFolder::Read(file) == TempFolder::Read(exported)) << "the files differ";
    EXPECT_EQ(Client().GetPrinter().DeviceName(), "PDF file");
    EXPECT_EQ(Client().GetPageSize(), PaperSize({215900, 279400}));

    PrintDialogSeen again;
    WhenPrintDialogShown(&again, PrintCancel());
    ChooseMenuItem(CM_PRINT);
    EXPECT_EQ(again.printer, QStringLiteral("Print to File (PDF)"));
    SetupDialogSeen setup;
    WhenPrintSetupShown(&setup, SetupCancel());
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_EQ(setup.printer, QStringLiteral("PDF file"));
    EXPECT_EQ(Cups().CompletedJobs().size(), JobsBefore);
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(PrintE2eTest, CollatedCopiesAreJobsOfTheirOwn) {
    StartProgram();
    Print(PrintOk(3, true));
    const std::vector<CupsServer::Job> collated = NewJobs(3);
    ASSERT_EQ(collated.size(), 3u);
    for (const CupsServer::Job& job : collated) {
        EXPECT_EQ(job.name, kTitle);
        EXPECT_EQ(job.pages, 1);
    }

    Print(PrintOk(3, false));
    const std::vector<CupsServer::Job> together = NewJobs(4);
    ASSERT_EQ(together.size(), 4u);
    EXPECT_EQ(together[3].name, kTitle);
    EXPECT_EQ(together[3].pages, 3);
    EXPECT_EQ(PdfPageCount(Cups().OutputFile()), 3);
    EXPECT_EQ(ReadPdfPage(Cups().OutputFile(), 3).lines.size(), 10u);
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(PrintE2eTest, RefusedJobIsReportedWithTheSystemsReason) {
    StartProgram();
    ASSERT_TRUE(Cups().RejectJobs()) << Cups().Error();
    Print();
    ASSERT_EQ(Messages.calls.size(), 1u);
    const MessageBoxCall& call = Messages.calls.front();
    const std::string start = "'Korvel manuscript paper' could not be printed on korveltest: ";
    EXPECT_EQ(call.text.substr(0, start.size()), start);
    EXPECT_GT(call.text.size(), start.size() + 5) << call.text;
    EXPECT_EQ(call.caption, "Korvel");
    EXPECT_EQ(call.style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(Client().IsWindowEnabled());
    EXPECT_EQ(PrintingDialog(), nullptr);
    EXPECT_EQ(Cups().CompletedJobs().size(), JobsBefore);
}

TEST_F(PrintE2eTest, GonePrinterIsReported) {
    StartProgram();
    ASSERT_TRUE(Cups().RemoveQueue()) << Cups().Error();
    KorvelPrintout printout(kTitle, &Client());
    EXPECT_FALSE(Client().GetPrinter().Print(&Client(), printout, false));
    ASSERT_EQ(Messages.calls.size(), 1u);
    const std::string start = "'Korvel manuscript paper' could not be printed on korveltest: ";
    EXPECT_EQ(Messages.calls.front().text.substr(0, start.size()), start);
    EXPECT_GT(Messages.calls.front().text.size(), start.size() + 5);
    EXPECT_TRUE(Client().IsWindowEnabled());
    EXPECT_EQ(PrintingDialog(), nullptr);
}

// The default printer deleted after start-up does not strand the user: the Print dialog comes
// up on the printer that is the default now, offers the printers that are left, and the page
// prints there.
TEST_F(PrintE2eTest, DefaultPrinterGoneAfterStartUpOffersThePrintersLeft) {
    StartProgram();
    LoseTheDefaultPrinter(true);

    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen, PrintOk());
    PrintByKeys();
    ASSERT_TRUE(seen.shown) << "no Print dialog";
    EXPECT_EQ(seen.printer, QString::fromLatin1(kOtherQueue));
    EXPECT_TRUE(seen.printers.contains(QString::fromLatin1(kOtherQueue)));
    EXPECT_FALSE(seen.printers.contains(QString::fromLatin1(CupsServer::kQueue)));
    const std::vector<CupsServer::Job> jobs = NewJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].name, kTitle);
    EXPECT_EQ(ReadPdfPage(Cups().OutputFileOf(kOtherQueue)).lines.size(), 10u);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(Client().GetPrinter().DeviceName(), kOtherQueue);
}

// Print Setup, opened first after the default printer went, offers the same printers and starts
// on the default one now.
TEST_F(PrintE2eTest, DefaultPrinterGoneAfterStartUpPrintSetupOffersThePrintersLeft) {
    StartProgram();
    LoseTheDefaultPrinter(true);

    SetupDialogSeen seen;
    WhenPrintSetupShown(&seen, SetupCancel());
    ChooseMenuItem(CM_PRINTSETUP);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.printers, QStringList({QStringLiteral("korvelother (default printer)"),
                                          QStringLiteral("PDF file")}));
    EXPECT_EQ(seen.printer, QStringLiteral("korvelother (default printer)"));
    EXPECT_TRUE(Messages.calls.empty());
}

// Whatever the dialog chose at first, the user picks among the printers that exist.
TEST_F(PrintE2eTest, GoneDefaultPrinterLetsTheUserPickAnother) {
    StartProgram();
    LoseTheDefaultPrinter(false);

    PrintDialogSeen seen;
    PrintDialogAnswer answer = PrintOk();
    answer.printer = QString::fromLatin1(kOtherQueue);
    WhenPrintDialogShown(&seen, answer);
    PrintByKeys();
    ASSERT_TRUE(seen.shown) << "no Print dialog";
    EXPECT_TRUE(seen.printers.contains(QString::fromLatin1(kOtherQueue)));
    EXPECT_FALSE(seen.printers.contains(QString::fromLatin1(CupsServer::kQueue)));
    ASSERT_EQ(NewJobs(1).size(), 1u);
    EXPECT_EQ(ReadPdfPage(Cups().OutputFileOf(kOtherQueue)).lines.size(), 10u);
    EXPECT_TRUE(Messages.calls.empty());
}

// What the program looked like while the print server was stopped in the middle of a run.
struct StoppedServerSeen {
    bool stopped = false;
    bool printingDialogShown = false;
    int paintsWhileStopped = 0;
};

// Stops the print server as the page of a run starts (when the "Printing" dialog shows its page
// line). With `then`, once the job's request waits at the stopped server, it looks at the
// program and runs `then`; that needs a bound that cannot pass meanwhile (the generous one).
// Without, it only sets `patience` for the requests still to come, so that the run's earlier
// requests, made while the server answered, had the generous bound.
class ServerStopper : public QObject {
  public:
    ServerStopper(CupsServer& cups, QWidget* preview, std::function<void()> then)
        : Cups(cups), Preview(preview), Then(std::move(then)) {
        QApplication::instance()->installEventFilter(this);
        preview->installEventFilter(this);
        QObject::connect(&Watch, &QTimer::timeout, this, [this] { LookWhenTheRequestWaits(); });
    }
    ServerStopper(CupsServer& cups, QWidget* preview, std::chrono::milliseconds patience)
        : ServerStopper(cups, preview, std::function<void()>()) {
        Patience = patience;
    }
    ~ServerStopper() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == Preview && Seen.stopped) {
            ++Seen.paintsWhileStopped;
        }
        if (event->type() == QEvent::Show &&
            watched->objectName() == QStringLiteral("control104") && !Seen.stopped) {
            if (Patience) {
                SetPrintServerPatience(*Patience);
            }
            Seen.stopped = Cups.Pause();
            if (Then) {
                Watch.start(20);
            }
        }
        return false;
    }

    StoppedServerSeen Seen;

  private:
    // The bytes of the job's request unread at the stopped server: the run now waits on it.
    void LookWhenTheRequestWaits() {
        if (!Cups.RequestWaiting()) {
            return;
        }
        Watch.stop();
        Seen.printingDialogShown = PrintingDialog() != nullptr;
        Preview->update();
        // Whether the repaint came, the test reads in paintsWhileStopped.
        static_cast<void>(
            QTest::qWaitFor([this] { return Seen.paintsWhileStopped > 0; }, kEventWait));
        Then();
    }

    CupsServer& Cups;
    QWidget* Preview;
    std::function<void()> Then;
    std::optional<std::chrono::milliseconds> Patience;
    QTimer Watch;
};

// A stopped print server never freezes the program: the preview still repaints and the
// "Printing" dialog shows; Cancel ends the run; without Cancel the run ends after the bound with
// a message naming the printer; once the server goes on, printing works again.
TEST_F(PrintE2eTest, StoppedPrintServerNeverFreezesTheProgram) {
    StartProgram();
    QWidget* preview = Client().Widget();
    {
        ServerStopper stopper(Cups(), preview, [] {
            if (QDialog* dialog = PrintingDialog()) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("control2")),
                                  Qt::LeftButton);
            }
        });
        Print();
        EXPECT_TRUE(stopper.Seen.stopped);
        EXPECT_TRUE(stopper.Seen.printingDialogShown);
        EXPECT_GT(stopper.Seen.paintsWhileStopped, 0) << "the preview froze";
    }
    // Had Cancel not ended the run, it would have waited out the bound and said so.
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(PrintingDialog(), nullptr);
    EXPECT_TRUE(Client().IsWindowEnabled());
    ASSERT_TRUE(Cups().Resume());

    // What the run looks like while it waits, the run above has shown: looked at here, it would
    // have to be seen before the short bound passed, which a loaded machine can miss.
    {
        ServerStopper stopper(Cups(), preview, kStoppedServerPatience);
        Print();
        EXPECT_TRUE(stopper.Seen.stopped);
    }
    ExpectNoAnswerReported();

    ASSERT_TRUE(Cups().Resume());
    SetPrintServerPatience(kAnsweringServerPatience);
    Messages.calls.clear();
    const std::size_t before = Cups().CompletedJobs().size();
    Print();
    EXPECT_TRUE(Messages.calls.empty());
    ASSERT_TRUE(Cups().WaitForJobs(before + 1));
    ExpectDefaultSheet(2159, 2794, 1905);
    // The job given up on stays held on the server, nothing else waits there: only the last
    // one printed. The server took the requests of the runs before that one's.
    const CupsServer::Unfinished unfinished = Cups().UnfinishedJobs();
    EXPECT_GT(unfinished.held, 0);
    EXPECT_EQ(unfinished.held, unfinished.jobs);
    EXPECT_EQ(Cups().CompletedJobs().size(), before + 1);
}

// A print server stopped before File > Print: the look-up of the printer waits off the window
// thread, the preview still repaints, and after the bound a message names the printer; the Print
// dialog, which would wait on the server without end, is not shown.
TEST_F(PrintE2eTest, PrintServerStoppedBeforePrintIsReportedAfterTheBound) {
    StartProgram();
    // Under the generous bound: once the preview has repainted while the "Printing" dialog
    // waits, the server goes on, and the Print dialog follows its answer.
    PaintCounter paints;
    Client().Widget()->installEventFilter(&paints);
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [this] { Client().Widget()->update(); });
    repaint.start(100);
    std::optional<int> paintsBefore;
    QTimer resume;
    QObject::connect(&resume, &QTimer::timeout, [&] {
        if (PrintingDialog() == nullptr) {
            return;
        }
        if (!paintsBefore) {
            paintsBefore = paints.Paints;
        } else if (paints.Paints > *paintsBefore + 3) {
            resume.stop();
            EXPECT_TRUE(Cups().Resume());
        }
    });
    resume.start(20);
    ASSERT_TRUE(Cups().Pause());
    PrintDialogSeen answered;
    WhenPrintDialogShown(&answered, PrintCancel());
    ChooseMenuItem(CM_PRINT);
    repaint.stop();
    resume.stop();
    ASSERT_TRUE(Cups().Resume());
    ASSERT_TRUE(paintsBefore.has_value()) << "no \"Printing\" dialog while the server was asked";
    EXPECT_GT(paints.Paints, *paintsBefore + 3) << "the preview froze";
    EXPECT_TRUE(answered.shown) << "no Print dialog once the server answered";
    EXPECT_TRUE(Messages.calls.empty());

    // The server stopped for good: the bound passes, and no Print dialog follows.
    SetPrintServerPatience(kStoppedServerPatience);
    ASSERT_TRUE(Cups().Pause());
    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen, PrintCancel());
    ChooseMenuItem(CM_PRINT);
    EXPECT_FALSE(seen.shown);
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls.front().text,
              "'Korvel manuscript paper' could not be printed on korveltest: The print server did "
              "not answer within 1.5 seconds.");
    EXPECT_TRUE(Client().IsWindowEnabled());
}

}  // namespace

namespace {

PaperSize LocalePaper() {
    const DevMode locale = LocaleDefaultSetup();
    return {locale.dmPaperWidth * 100, locale.dmPaperLength * 100};
}

// A print server that answers only late: the window is shown and painted on the system's paper
// while it is stopped, and the page turns to the queue's Letter once it answers.
TEST_F(PrintE2eTest, StartUpPaintsBeforeTheServerAnswersAndFollowsItsPaper) {
    StartWhileTheServerIsStopped();
    Client().Widget()->update();
    ASSERT_TRUE(WaitFor([&] { return Paints.Paints > 0; })) << "the window did not paint";
    EXPECT_FALSE(Client().GetPrinter().SetupKnown()) << "the stopped server cannot have answered";
    EXPECT_EQ(Client().GetPageSize(), LocalePaper());

    Paints.Paints = 0;
    ASSERT_TRUE(Cups().Resume());
    ASSERT_TRUE(WaitFor([this] {
        return Client().GetPageSize() == PaperSize({215900, 279400});
    })) << "the page did not follow the queue's paper";
    ASSERT_TRUE(WaitFor([&] { return Paints.Paints > 0; })) << "no repaint on the new paper";
    const QWidget& sheet = *Client().Widget();
    EXPECT_NEAR(sheet.height(), 279.4 * PixelsPerMm(sheet), 1.0) << "the sheet kept its size";
    EXPECT_EQ(StatusNote(), "");
    EXPECT_TRUE(Messages.calls.empty());
}

// A server that never answers: after the bound the page stays the system's paper and the frame
// says why.
TEST_F(PrintE2eTest, StartUpWithAServerThatNeverAnswersSaysSo) {
    SetPrintServerPatience(kShortStoppedServerPatience);
    ASSERT_TRUE(Cups().Pause());
    StartProgram();
    EXPECT_EQ(Client().GetPageSize(), LocalePaper());
    EXPECT_EQ(StatusNote(), "The print server did not answer: the page is the system's paper.");
    // The pointer crossing the menus clears the status line's passing message: the note stays.
    QStatusTipEvent emptyTip{QString()};
    QApplication::sendEvent(App->GetMainWindow()->Widget(), &emptyTip);
    EXPECT_EQ(StatusNote(), "The print server did not answer: the page is the system's paper.");
    EXPECT_EQ(Client().GetPrinter().DeviceName(), "PDF file");
    EXPECT_TRUE(Messages.calls.empty());
}

// korvel-export without --paper asks the print server for the default queue's paper: a server
// that does not answer gives the system's paper and one line saying so; no server at all gives
// the system's paper without a word.
TEST_F(PrintE2eTest, ExportSaysWhenThePrintServerDidNotAnswer) {
    const std::string output = Folder.Path() + "page.pdf";
    ExportResult run = RunProgram({output}, {"CUPS_SERVER=" + Cups().Address()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NEAR(ReadPdfPage(output).width, 2159, 1) << "the queue's Letter";

    ASSERT_TRUE(Cups().Pause());
    run = RunProgram({output}, {"CUPS_SERVER=" + Cups().Address(), "LC_ALL=C"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "korvel-export: the print server did not answer; the page is A4, the system's "
              "paper\n");
    EXPECT_NEAR(ReadPdfPage(output).width, 2100, 1);
    ASSERT_TRUE(Cups().Resume());

    run = RunProgram({output}, {std::string("CUPS_SERVER=") + kNoPrintServer, "LC_ALL=C"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NEAR(ReadPdfPage(output).width, 2100, 1);
}

// Presses Cancel in the "Printing" dialog as soon as it shows, noting what it showed.
class CancelWhenPrintingShows : public QObject {
  public:
    CancelWhenPrintingShows() { QApplication::instance()->installEventFilter(this); }
    ~CancelWhenPrintingShows() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() &&
            widget->windowTitle() == QStringLiteral("Printing") && !Seen.shown) {
            QTimer::singleShot(100, this, [this] {
                Seen = LookAtPrintingDialog();
                if (QDialog* dialog = PrintingDialog()) {
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("control2")),
                                      Qt::LeftButton);
                }
            });
        }
        return false;
    }

    PrintingDialogSeen Seen;
};

// File > Print with a stopped print server shows the "Printing" dialog at once, before the
// printer is asked for; its Cancel ends the wait, with nothing printed and nothing to report.
TEST_F(PrintE2eTest, PrintingDialogShowsAtOnceWhileTheServerIsAskedAndCancelEndsTheWait) {
    StartProgram();
    ASSERT_TRUE(Cups().Pause());
    const CancelWhenPrintingShows canceller;
    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen, PrintCancel());
    ChooseMenuItem(CM_PRINT);
    EXPECT_TRUE(canceller.Seen.shown);
    EXPECT_EQ(canceller.Seen.title, "'Korvel manuscript paper' on the");
    EXPECT_EQ(canceller.Seen.device, "korveltest");
    EXPECT_TRUE(canceller.Seen.cancelEnabled);
    EXPECT_FALSE(seen.shown) << "the Print dialog would wait on the server";
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(PrintingDialog(), nullptr);
    EXPECT_TRUE(Client().IsWindowEnabled());
    ASSERT_TRUE(Cups().Resume());
    EXPECT_EQ(Cups().CompletedJobs().size(), JobsBefore);
}

// The print server stopped while the Print dialog is open: OK waits on it no longer than the
// bound, says so naming the printer, and leaves the dialog open, where Cancel still works.
TEST_F(PrintE2eTest, PrintDialogAcceptWithAStoppedServerEndsByTheBound) {
    StartProgram();
    bool shown = false;
    bool stillOpen = false;
    std::size_t messagesWhileOpen = 0;
    WhenModalShown([&](QWidget* widget) {
        auto* dialog = qobject_cast<QPrintDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << widget->windowTitle().toStdString();
        shown = true;
        SetPrintServerPatience(kStoppedServerPatience);
        ASSERT_TRUE(Cups().Pause());
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        stillOpen = dialog->isVisible();
        messagesWhileOpen = Messages.calls.size();
        ASSERT_TRUE(Cups().Resume());
        dialog->reject();
    });
    ChooseMenuItem(CM_PRINT);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messagesWhileOpen, 1u);
    ExpectNoAnswerReported();
    EXPECT_EQ(Cups().CompletedJobs().size(), JobsBefore);
}

// Print Setup with a stopped print server opens at once on the printer in use, says it waits for
// the server, and Cancel ends it at once.
TEST_F(PrintE2eTest, PrintSetupWithAStoppedServerIsUsableAndCancelEndsIt) {
    StartProgram();
    ASSERT_TRUE(Cups().Pause());
    QStringList printers;
    QString where;
    bool closed = false;
    WhenModalShown([&](QWidget* dialog) {
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("printer"));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("where"));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(label, nullptr);
        for (int i = 0; i < list->count(); ++i) {
            printers << list->itemText(i);
        }
        where = label->text();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        closed = !dialog->isVisible();
    });
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_EQ(printers, QStringList({QStringLiteral("korveltest"), QStringLiteral("PDF file")}));
    EXPECT_EQ(where, QStringLiteral("Waiting for the print server..."));
    EXPECT_TRUE(closed);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({215900, 279400}));
    EXPECT_TRUE(Messages.calls.empty());
}

// A print server that does not answer within the bound: the dialog says so, and OK keeps what can
// be kept, the printer and its paper, turned as the user chose.
TEST_F(PrintE2eTest, PrintSetupWithAServerThatNeverAnswersKeepsThePrinterOnOk) {
    StartProgram();
    SetPrintServerPatience(kShortStoppedServerPatience);
    ASSERT_TRUE(Cups().Pause());
    SetupDialogSeen seen;
    WhenPrintSetupShown(&seen, SetupOk({}, true));
    ChooseMenuItem(CM_PRINTSETUP);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.where, QStringLiteral("The print server did not answer within 0.8 seconds."));
    EXPECT_EQ(seen.printer, QStringLiteral("korveltest"));
    EXPECT_EQ(Client().GetPageSize(), PaperSize({279400, 215900}));
    EXPECT_EQ(Client().GetPrinter().DeviceName(), CupsServer::kQueue);
    EXPECT_TRUE(Messages.calls.empty()) << "Letter on its side still fits the default design";
}

// A print server that has gone (its port refuses connections) costs no wait: the program starts
// on the PDF file printer without a note, and File > Print opens the Print dialog on it.
TEST_F(PrintE2eTest, GonePrintServerGivesThePdfFilePrinterWithoutWaiting) {
    // The print system's library keeps the address it read on this thread until told again:
    // told once the variable is back.
    const std::shared_ptr<void> forget(nullptr, [](void*) { cupsSetServer(nullptr); });
    const ScopedEnvironment gone({{"CUPS_SERVER", std::string(kNoPrintServer)}});
    StartProgram();
    EXPECT_EQ(Client().GetPrinter().DeviceName(), "PDF file");
    EXPECT_EQ(Client().GetPageSize(), LocalePaper());
    EXPECT_EQ(StatusNote(), "");

    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen, PrintCancel());
    ChooseMenuItem(CM_PRINT);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.printer, QStringLiteral("Print to File (PDF)"));
    EXPECT_TRUE(Messages.calls.empty());
}

// Print Setup chosen before the print server has answered the start-up question waits for the
// answer with the window still painting, then opens on the default printer.
TEST_F(PrintE2eTest, PrintSetupBeforeTheStartUpAnswerWaitsWithTheWindowWorking) {
    StartWhileTheServerIsStopped();
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [this] { Client().Widget()->update(); });
    repaint.start(50);
    QTimer resume;
    QObject::connect(&resume, &QTimer::timeout, [&] {
        if (Paints.Paints > 2) {
            resume.stop();
            EXPECT_FALSE(Client().GetPrinter().SetupKnown());
            EXPECT_TRUE(Cups().Resume());
        }
    });
    resume.start(20);
    // The list of printers comes from a request of the dialog's own, after it is shown.
    QString printer;
    WhenModalShown([&](QWidget* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printer"));
        ASSERT_NE(printers, nullptr);
        const QString expected = QStringLiteral("korveltest (default printer)");
        EXPECT_TRUE(WaitFor([&] { return printers->currentText() == expected; }));
        printer = printers->currentText();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    ChooseMenuItem(CM_PRINTSETUP);
    repaint.stop();
    EXPECT_GT(Paints.Paints, 2) << "the preview froze";
    EXPECT_EQ(printer, QStringLiteral("korveltest (default printer)"));
    EXPECT_EQ(Client().GetPageSize(), PaperSize({215900, 279400}));
}

// Choosing another printer in Print Setup asks for its papers off the window thread: with the
// server stopped meanwhile the dialog says it waits, then that the server did not answer, and OK
// keeps the printer chosen on the paper in use.
TEST_F(PrintE2eTest, PrintSetupAsksForAnotherPrintersPapersWithinTheBound) {
    ASSERT_TRUE(Cups().AddOtherQueue(kOtherQueue)) << Cups().Error();
    StartProgram();
    QStringList whereSeen;
    WhenModalShown([&](QWidget* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printer"));
        auto* where = dialog->findChild<QLabel*>(QStringLiteral("where"));
        ASSERT_NE(printers, nullptr);
        ASSERT_NE(where, nullptr);
        const QString waiting = QStringLiteral("Waiting for the print server...");
        ASSERT_TRUE(WaitFor([&] { return where->text() != waiting; }));
        // Only the request for the other printer's papers is bounded tightly, once the server
        // that answered the requests before it is stopped.
        SetPrintServerPatience(kShortStoppedServerPatience);
        ASSERT_TRUE(Cups().Pause());
        printers->setCurrentIndex(printers->findData(QString::fromLatin1(kOtherQueue)));
        whereSeen << where->text();
        EXPECT_TRUE(WaitFor([&] { return where->text() != waiting; }));
        whereSeen << where->text();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_EQ(whereSeen, QStringList({QStringLiteral("Waiting for the print server..."),
                                      QStringLiteral("The print server did not answer within 0.8 "
                                                     "seconds.")}));
    EXPECT_EQ(Client().GetPrinter().DeviceName(), kOtherQueue);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({215900, 279400}));
    EXPECT_TRUE(Messages.calls.empty());
}

}  // namespace

namespace {

// The page the preview showed at each of its paints, and whether the print-system module was
// loaded in this process by then.
class PagePaints : public QObject {
  public:
    explicit PagePaints(std::function<PaperSize()> page) : Page(std::move(page)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Pages.push_back(Page());
            ModuleLoaded.push_back(ModuleMapped());
        }
        return false;
    }
    static bool ModuleMapped() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/korvel-cups.so");
    }
    std::function<PaperSize()> Page;
    std::vector<PaperSize> Pages;
    std::vector<bool> ModuleLoaded;
};

// The page shown last time (A5, kept in [Window]) is the first one painted, before the print
// system is loaded; the printer's Letter follows in one repaint, printing uses it, and leaving
// keeps Letter in [Window] with every other line of the file, without asking about the design.
TEST_F(PrintE2eTest, StartUpPaintsTheLastShownPaperThenThePrintersOnce) {
    const bool loadedBefore = PagePaints::ModuleMapped();
    const std::string file = Folder.Write("program/korvel.ini",
                                          "; kept by hand\n[Defaults]\nUnits=1\n"
                                          "[Window]\nPaperWidth=148000\nPaperHeight=210000\n");
    SetProgramPaths(Folder.Path() + "program/korvel");
    App = std::make_unique<KorvelApp>();
    PagePaints paints([this] { return Client().GetPageSize(); });
    ASSERT_TRUE(App->InitInstance());
    Client().Widget()->installEventFilter(&paints);
    ASSERT_TRUE(WaitFor([&] { return paints.Pages.size() >= 2; }))
        << "no repaint after the first paint";
    ASSERT_TRUE(Client().GetPrinter().SetupKnown());
    EXPECT_EQ(paints.Pages[0], PaperSize({148000, 210000}));
    EXPECT_EQ(paints.Pages[1], PaperSize({215900, 279400}));
    if (!loadedBefore) {
        EXPECT_FALSE(paints.ModuleLoaded[0])
            << "the print system was loaded before the first paint";
        EXPECT_TRUE(paints.ModuleLoaded[1]);
    }
    // A paint asked for now comes after any the answer caused: none but the one.
    Client().Widget()->update();
    ASSERT_TRUE(WaitFor([&] { return paints.Pages.size() >= 3; }));
    EXPECT_EQ(paints.Pages.size(), 3u);

    Print();
    ASSERT_EQ(NewJobs(1).size(), 1u);
    ExpectDefaultSheet(2159, 2794, 1905);

    EXPECT_TRUE(Client().CanClose());
    EXPECT_TRUE(Messages.calls.empty()) << "the page shown is no part of the design";
    App.reset();
    EXPECT_EQ(TempFolder::Read(file),
              "; kept by hand\n[Defaults]\nUnits=1\n"
              "[Window]\nPaperWidth=215900\nPaperHeight=279400\n");
}

// The print server's printers come after Print Setup is shown: the box then holds the longest
// name whole, the default printer's mark included, and so does the dialog around it, in every
// language.
TEST_F(PrintE2eTest, PrintSetupShowsEachPrinterWholeOnceTheListComes) {
    const std::string longName = "korvelbarsandstavesforthewholeorchestra";
    ASSERT_TRUE(Cups().AddOtherQueue(longName)) << Cups().Error();
    const struct {
        QString language;
        QString defaultMark;
    } rows[] = {
        {"", " (default printer)"},
        {"de", " (Standarddrucker)"},
        {"fr", " (imprimante par défaut)"},
        {"es", " (impresora predeterminada)"},
    };
    SpokenLanguage language;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language.toStdString());
        App.reset();
        language.Speak(row.language);
        StartProgram();
        QStringList printers;
        std::vector<std::string> cut;
        WhenModalShown([&](QWidget* dialog) {
            auto* box = dialog->findChild<QComboBox*>(QStringLiteral("printer"));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(WaitFor([box] { return box->count() >= 3; }))
                << "the print server's list never came";
            Settle();
            for (int i = 0; i < box->count(); ++i) {
                printers << box->itemText(i);
            }
            cut = CutTexts(*dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        ChooseMenuItem(CM_PRINTSETUP);
        EXPECT_TRUE(printers.contains(QString::fromStdString(longName)))
            << printers.join(", ").toStdString();
        EXPECT_TRUE(printers.contains(QString::fromLatin1(CupsServer::kQueue) + row.defaultMark))
            << printers.join(", ").toStdString();
        EXPECT_EQ(cut, std::vector<std::string>{});
    }
    Cups().RemoveQueue(longName);
}

// The same at twice the scale, in a run of this test program started under QT_SCALE_FACTOR=2.
TEST(PrintSetupScaleTest, ShowsEachPrinterWholeAtScaleTwo) {
    if (InScaledRun()) {
        GTEST_SKIP() << "the run at scale 2 itself";
    }
    ExpectPassAtScale("PrintE2eTest.PrintSetupShowsEachPrinterWholeOnceTheListComes", 1, "2");
}

}  // namespace
