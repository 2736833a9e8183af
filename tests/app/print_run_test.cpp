// The print run: the Print dialog, copies and collation, the "Printing" dialog, Cancel and
// failing jobs, on the test printer that writes each job as a PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/korvel_printout.h"
#include "drawing/staff_paper.h"
#include "layout/stave_geometry.h"
#include "platform/core/types.h"
#include "platform/draw/dc.h"
#include "platform/print/print_module_p.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "resources/resources.h"
#include "support/file_size_limit.h"
#include "support/no_print_server.h"
#include "support/output_cases.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace {

constexpr char kTitle[] = "Korvel manuscript paper";

DevMode A4() {
    DevMode mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode.dmPaperSize = 9;
    return mode;
}

// Draws the default design and lets the test look around while the page is being printed.
class RecordingDrawer : public PageDrawer {
  public:
    void DrawStaves(TDC& dc) override {
        ++Draws;
        DrawStaveLines(dc, ManuscriptDesign{}, PaperSize{210000, 297000});
        if (OnDraw) {
            OnDraw();
        }
    }

    int Draws = 0;
    std::function<void()> OnDraw;
};

struct Job {
    std::string name;
    int copies = 0;
    int pages = 0;
    std::string title;
};

class PrintRunTest : public ::testing::Test {
  protected:
    PrintRunTest() : App("Korvel", KorvelResources()), Parent(nullptr, "Korvel") {
        QDir().mkpath(QString::fromStdString(JobFolder()));
        Parent.Create();
        Parent.Widget()->resize(400, 300);
        Parent.Widget()->show();
        Printer = std::make_unique<TPrinter>(A4(), JobFolder());
    }
    ~PrintRunTest() override { ClearModalActions(); }

    std::string JobFolder() const { return Folder.Path() + "jobs/"; }

    // Every job the test printer wrote, in order.
    std::vector<Job> Jobs() const {
        std::vector<Job> jobs;
        for (int n = 1;; ++n) {
            const std::string pdf = JobFolder() + "job-" + std::to_string(n) + ".pdf";
            if (!TempFolder::Exists(pdf)) {
                return jobs;
            }
            Job job;
            const QString record = QString::fromStdString(
                TempFolder::Read(JobFolder() + "job-" + std::to_string(n) + ".txt"));
            for (const QString& line : record.split(QLatin1Char('\n'))) {
                if (line.startsWith(QStringLiteral("name="))) {
                    job.name = line.mid(5).toStdString();
                } else if (line.startsWith(QStringLiteral("copies="))) {
                    job.copies = line.mid(7).toInt();
                }
            }
            job.pages = PdfPageCount(pdf);
            job.title = PdfTitle(pdf);
            jobs.push_back(job);
        }
    }

    bool PrintWithDialog(PrintDialogSeen* seen, PrintDialogAnswer answer = PrintOk()) {
        WhenPrintDialogShown(seen, answer);
        KorvelPrintout printout(kTitle, &Drawer);
        printout.Banding = true;
        return Printer->Print(&Parent, printout, true);
    }

    TempFolder Folder;
    MessageBoxRecorder Messages;
    TApplication App;
    TWindow Parent;
    RecordingDrawer Drawer;
    std::unique_ptr<TPrinter> Printer;
};

TEST_F(PrintRunTest, PrintDialogOffersCopiesAndCollationOnly) {
    PrintDialogSeen seen;
    ASSERT_TRUE(PrintWithDialog(&seen));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.copies, 1);
    EXPECT_TRUE(seen.collate) << "collation starts switched on";
    EXPECT_TRUE(seen.collateOffered);
    EXPECT_FALSE(seen.rangeOffered);
    EXPECT_FALSE(seen.selectionOffered);
    EXPECT_FALSE(seen.currentPageOffered);
    EXPECT_EQ(seen.printer, QStringLiteral("Print to File (PDF)"));
}

TEST_F(PrintRunTest, CopiesAndCollationMakeJobs) {
    struct Row {
        int copies;
        bool collate;
        std::size_t jobs;
        int copiesPerJob;
    };
    const Row rows[] = {
        {1, true, 1, 1},
        {3, true, 3, 1},
        {3, false, 1, 3},
        {2, false, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.copies) + (row.collate ? " collated" : " not collated"));
        QDir(QString::fromStdString(JobFolder())).removeRecursively();
        QDir().mkpath(QString::fromStdString(JobFolder()));
        const int drawsBefore = Drawer.Draws;
        PrintDialogSeen seen;
        ASSERT_TRUE(PrintWithDialog(&seen, PrintOk(row.copies, row.collate)));
        const std::vector<Job> jobs = Jobs();
        ASSERT_EQ(jobs.size(), row.jobs);
        for (const Job& job : jobs) {
            EXPECT_EQ(job.name, kTitle);
            EXPECT_EQ(job.title, kTitle);
            EXPECT_EQ(job.copies, row.copiesPerJob);
            EXPECT_EQ(job.pages, 1);
        }
        EXPECT_EQ(Drawer.Draws - drawsBefore, static_cast<int>(row.jobs));
        EXPECT_EQ(Printer->GetCopies(), row.copies);
        EXPECT_EQ(Printer->GetCollate(), row.collate);
    }
    // The last choices stay for the next Print dialog.
    PrintDialogSeen seen;
    EXPECT_FALSE(PrintWithDialog(&seen, PrintCancel()));
    EXPECT_EQ(seen.copies, 2);
    EXPECT_FALSE(seen.collate);
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(PrintRunTest, CancelledPrintDialogPrintsNothing) {
    PrintDialogSeen seen;
    EXPECT_FALSE(PrintWithDialog(&seen, PrintCancel(3, false)));
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(Drawer.Draws, 0);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(PrintingDialog(), nullptr);
    // Cancel keeps the settings: the dialog's changes are not taken.
    EXPECT_EQ(Printer->GetCopies(), 1);
    EXPECT_TRUE(Printer->GetCollate());
}

TEST_F(PrintRunTest, PrintingDialogShowsTheJobWhileItRuns) {
    std::vector<PrintingDialogSeen> looks;
    bool parentEnabled = true;
    Drawer.OnDraw = [&] {
        looks.push_back(LookAtPrintingDialog());
        parentEnabled = Parent.IsWindowEnabled();
    };
    PrintDialogSeen seen;
    ASSERT_TRUE(PrintWithDialog(&seen));
    ASSERT_EQ(looks.size(), 1u);
    const PrintingDialogSeen& look = looks.front();
    ASSERT_TRUE(look.shown);
    EXPECT_EQ(look.title, "'Korvel manuscript paper' on the");
    EXPECT_EQ(look.device, ("PDF file on " + JobFolder()).substr(0, 79));
    EXPECT_EQ(look.page, "Now printing Page 1 of");
    EXPECT_TRUE(look.pageShown);
    EXPECT_FALSE(look.nowPrintingShown);
    EXPECT_TRUE(look.dialogEnabled);
    EXPECT_TRUE(look.cancelEnabled);
    EXPECT_FALSE(look.closeButton) << "the run ends through Cancel only";
    EXPECT_FALSE(parentEnabled) << "the main window takes no input during the run";
    EXPECT_TRUE(Parent.IsWindowEnabled());
    EXPECT_EQ(PrintingDialog(), nullptr);
}

// Each window of a print run coming and going, as the user sees them: "Printing+" when the
// "Printing" dialog appears, "Print-" when the Print dialog goes.
class RunWindowsSeen : public QObject {
  public:
    RunWindowsSeen() { QApplication::instance()->installEventFilter(this); }
    ~RunWindowsSeen() override { QApplication::instance()->removeEventFilter(this); }

    std::vector<std::string> seen;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        const bool showOrHide = event->type() == QEvent::Show || event->type() == QEvent::Hide;
        if (widget != nullptr && widget->isWindow() && showOrHide && !event->spontaneous()) {
            const std::string name = widget->inherits("QPrintDialog") ? "Print"
                                     : widget->windowTitle() == QStringLiteral("Printing")
                                         ? "Printing"
                                         : "other";
            seen.push_back(name + (event->type() == QEvent::Show ? "+" : "-"));
        }
        return false;
    }
};

// The "Printing" dialog appears once the printer is being reached and stays up to the end of
// the page; it steps aside only for the Print dialog, never showing over it.
TEST_F(PrintRunTest, PrintingDialogStepsAsideOnlyForThePrintDialog) {
    struct Row {
        const char* name;
        bool printDialog;
        std::vector<std::string> seen;
    };
    const std::vector<Row> rows = {
        {"straight to the page", false, {"Printing+", "Printing-"}},
        {"through the Print dialog",
         true,
         {"Printing+", "Printing-", "Print+", "Print-", "Printing+", "Printing-"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrintDialogSeen dialogSeen;
        if (row.printDialog) {
            WhenPrintDialogShown(&dialogSeen, PrintOk());
        }
        const RunWindowsSeen windows;
        KorvelPrintout printout(kTitle, &Drawer);
        ASSERT_TRUE(Printer->Print(&Parent, printout, row.printDialog));
        EXPECT_EQ(dialogSeen.shown, row.printDialog);
        EXPECT_EQ(windows.seen, row.seen);
    }
    EXPECT_EQ(Jobs().size(), 2u);
}

TEST_F(PrintRunTest, CancelInPrintingDialogStopsTheRun) {
    bool cancelDisabled = false;
    Drawer.OnDraw = [&] {
        QDialog* dialog = PrintingDialog();
        ASSERT_NE(dialog, nullptr);
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("control2"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelDisabled = !cancel->isEnabled();
    };
    PrintDialogSeen seen;
    EXPECT_FALSE(PrintWithDialog(&seen, PrintOk(3, true)));
    EXPECT_TRUE(cancelDisabled);
    EXPECT_EQ(Drawer.Draws, 1) << "no copy starts after Cancel";
    EXPECT_TRUE(Jobs().empty()) << "the job called off leaves no file";
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_TRUE(Parent.IsWindowEnabled());
    EXPECT_EQ(PrintingDialog(), nullptr);
}

// On a slow device the windows get their turn between the steps of a job, so Cancel clicked
// while a page prints stops the copies still to come.
TEST_F(PrintRunTest, CancelClickedDuringASlowPageStopsTheRun) {
    Drawer.OnDraw = [] {
        QTimer::singleShot(0, [] {
            if (QDialog* dialog = PrintingDialog()) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("control2")),
                                  Qt::LeftButton);
            }
        });
        QThread::msleep(40);
    };
    PrintDialogSeen seen;
    EXPECT_FALSE(PrintWithDialog(&seen, PrintOk(3, true)));
    EXPECT_EQ(Drawer.Draws, 1);
    EXPECT_TRUE(Jobs().empty());
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(PrintRunTest, FailingJobIsReportedWithTheReason) {
    const std::string missing = Folder.Path() + "gone/";
    Printer = std::make_unique<TPrinter>(A4(), missing);
    KorvelPrintout printout(kTitle, &Drawer);
    EXPECT_FALSE(Printer->Print(&Parent, printout, false));
    ASSERT_EQ(Messages.calls.size(), 1u);
    const MessageBoxCall& call = Messages.calls.front();
    EXPECT_EQ(call.text, "'Korvel manuscript paper' could not be printed to \"" + missing +
                             "job-1.pdf\": No such file or directory");
    EXPECT_EQ(call.caption, "Korvel");
    EXPECT_EQ(call.style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(call.owner, Parent.GetHandle());
    EXPECT_EQ(Drawer.Draws, 0);
    EXPECT_TRUE(Parent.IsWindowEnabled());
    EXPECT_EQ(PrintingDialog(), nullptr);
}

// The system's Print dialog lies in the print module: a program whose module is missing, or is
// not this program's print module, says so when asked to print, prints nothing and keeps
// working, and prints again once the module is found.
TEST_F(PrintRunTest, APrintModuleThatCannotBeLoadedIsReportedOnPrint) {
    struct Row {
        const char* what;
        std::string module;
        const char* reason;  // what the message says of the module
    };
    Folder.Write("korvel-print.so", "not a shared object\n");
    const std::string cupsModule = KORVEL_BINARY_DIR "/" KORVEL_MODULE_SUBDIR "/korvel-cups.so";
    for (const Row& row :
         {Row{"missing", Folder.Path() + "absent.so", "absent.so"},
          Row{"not a shared object", Folder.Path() + "korvel-print.so", "korvel-print.so"},
          Row{"another module", cupsModule, "not a print module"}}) {
        SCOPED_TRACE(row.what);
        UsePrintModuleAt(row.module);
        Messages.calls.clear();
        KorvelPrintout printout(kTitle, &Drawer);
        EXPECT_FALSE(Printer->Print(&Parent, printout, true));
        ASSERT_EQ(Messages.calls.size(), 1u);
        const MessageBoxCall& call = Messages.calls.front();
        EXPECT_EQ(call.text.rfind("'Korvel manuscript paper' could not be printed to \"", 0), 0u)
            << call.text;
        EXPECT_NE(call.text.find("The printing part of the program cannot be loaded"),
                  std::string::npos)
            << call.text;
        EXPECT_NE(call.text.find(row.reason), std::string::npos) << call.text;
        EXPECT_EQ(call.style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(call.owner, Parent.GetHandle());
        EXPECT_EQ(Drawer.Draws, 0);
        EXPECT_TRUE(Jobs().empty());
        EXPECT_TRUE(Parent.IsWindowEnabled());
    }
    UsePrintModuleAt("");
    PrintDialogSeen seen;
    EXPECT_TRUE(PrintWithDialog(&seen));
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(Jobs().size(), 1u);
}

// A PDF file that cannot be written whole is reported with the reason, and leaves neither a
// partial file nor an empty one: a file already there keeps its old content.
TEST_F(PrintRunTest, UnwritablePdfIsReportedAndLeavesNoPartialFile) {
    struct Row {
        const char* fault;
        std::string folder;  // where the file should go
        rlim_t sizeLimit;    // 0: none
        const char* reason;
        bool oldFile;  // a file of that name is there before
    };
    const std::string notAFolder = Folder.Write("plain-file", "not a folder");
    const Row rows[] = {
        {"disk full", Folder.Path() + "full/", 300, "File too large", false},
        {"disk full over an old file", Folder.Path() + "fullold/", 300, "File too large", true},
        {"folder gone", Folder.Path() + "gone/", 0, "No such file or directory", false},
        {"folder is a file", notAFolder + "/", 0, "Not a directory", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        Messages.calls.clear();
        if (row.fault != std::string("folder gone") &&
            row.fault != std::string("folder is a file")) {
            QDir().mkpath(QString::fromStdString(row.folder));
        }
        const std::string file = row.folder + "sheet.pdf";
        if (row.oldFile) {
            Folder.Write(file.substr(Folder.Path().size()), "old sheet");
        }
        Printer = std::make_unique<TPrinter>();
        PrintDialogSeen seen;
        {
            std::optional<FileSizeLimit> limit;
            if (row.sizeLimit != 0) {
                limit.emplace(row.sizeLimit);
            }
            EXPECT_FALSE(PrintWithDialog(&seen, PrintOkToFile(QString::fromStdString(file))));
        }
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(
            Messages.calls.front().text,
            "'Korvel manuscript paper' could not be printed to \"" + file + "\": " + row.reason);
        EXPECT_EQ(Messages.calls.front().style, MB_OK | MB_ICONEXCLAMATION);
        if (row.oldFile) {
            EXPECT_EQ(TempFolder::Read(file), "old sheet");
        } else {
            EXPECT_FALSE(TempFolder::Exists(file));
        }
        const QStringList left =
            QDir(QString::fromStdString(row.folder)).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left.size(), row.oldFile ? 1 : 0) << left.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(Parent.IsWindowEnabled());
        EXPECT_EQ(PrintingDialog(), nullptr);
    }
}

// With no printer installed the PDF file printer takes the job; a file cannot make copies, so
// they become pages of the one file.
TEST_F(PrintRunTest, WithoutPrintersCopiesArePagesOfOneFile) {
    Printer = std::make_unique<TPrinter>();
    ASSERT_EQ(Printer->DeviceName(), "PDF file");
    const DevMode locale = LocaleDefaultSetup();
    EXPECT_EQ(Printer->GetSetup().dmPaperSize, locale.dmPaperSize);
    const std::string file = Folder.Path() + "home/Korvel manuscript paper.pdf";
    for (const bool collate : {true, false}) {
        SCOPED_TRACE(collate ? "collated" : "not collated");
        QFile::remove(QString::fromStdString(file));
        PrintDialogSeen seen;
        ASSERT_TRUE(PrintWithDialog(&seen, PrintOk(3, collate)));
        EXPECT_EQ(Printer->OutputName(), file);
        EXPECT_EQ(PdfPageCount(file), 3);
        EXPECT_EQ(PdfTitle(file), kTitle);
        EXPECT_EQ(ReadPdfPage(file, 3).lines.size(), 10u);
    }
    EXPECT_TRUE(Messages.calls.empty());
}

// Answers the Print dialog as a user does: the file printer chosen, the name typed, a click on
// Print. A dialog still up after the click has refused the name, and is cancelled then.
void ClickPrintToFile(const std::string& file, bool* refused) {
    WhenModalShown([file, refused](QWidget* widget) {
        auto* printers = widget->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = widget->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = widget->findChild<QDialogButtonBox*>();
        QAbstractButton* print = nullptr;
        for (QAbstractButton* button :
             buttons != nullptr ? buttons->buttons() : QList<QAbstractButton*>()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                print = button;
            }
        }
        if (printers == nullptr || name == nullptr || print == nullptr) {
            ADD_FAILURE() << "expected the Print dialog, got "
                          << widget->windowTitle().toStdString();
            widget->close();
            return;
        }
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        name->setText(QString::fromStdString(file));
        QTest::mouseClick(print, Qt::LeftButton);
        *refused = widget->isVisible();
        if (*refused) {
            qobject_cast<QDialog*>(widget)->reject();
        }
    });
}

// Print to a PDF file over what is not a plain name: only a regular file is replaced (after the
// question whether to), a link is followed to its file, and a folder, device, FIFO or socket is
// refused in a message box while the dialog stays for another name; nothing else in the folder
// moves or appears.
class PrintToFileTest : public PrintRunTest {
  protected:
    // Prints on the file printer, the Print dialog answered by ClickPrintToFile.
    bool PrintByClicking(const std::string& file, bool& refused) {
        Printer = std::make_unique<TPrinter>();
        ClickPrintToFile(file, &refused);
        KorvelPrintout printout(kTitle, &Drawer);
        return Printer->Print(&Parent, printout, true);
    }
};

class PrintToFileOutputTest : public PrintToFileTest,
                              public ::testing::WithParamInterface<OutputCase> {};

TEST_P(PrintToFileOutputTest, OnlyARegularFileIsReplaced) {
    const OutputCase& row = GetParam();
    const std::string folder = Folder.Path() + "out/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::optional<std::string> name = row.make(folder);
    if (!name) {
        GTEST_SKIP() << "this user may not make " << row.name;
    }
    const std::string output = folder + *name;
    const FolderSnapshot before = SnapshotOf(folder);
    const bool existed = before.count(row.written) == 1;
    bool refused = false;

    const bool printed = PrintByClicking(output, refused);

    EXPECT_EQ(printed, row.reason.empty());
    EXPECT_EQ(refused, !row.reason.empty());
    if (row.reason.empty()) {
        EXPECT_EQ(PdfPageCount(folder + row.written), 1);
        ASSERT_EQ(Messages.calls.size(), existed ? 1u : 0u);
        if (existed) {
            EXPECT_EQ(Messages.calls.front().text,
                      "\"" + output + "\" already exists. Do you want to replace it?");
            EXPECT_EQ(Messages.calls.front().style, MB_OKCANCEL | MB_ICONQUESTION);
        }
    } else {
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls.front().text, "Cannot print to \"" + output + "\": " + row.reason +
                                                   ". Please choose another file name.");
        EXPECT_EQ(Messages.calls.front().style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(Messages.calls.front().caption, "Korvel");
    }
    ExpectOnlyWritten(before, SnapshotOf(folder), row.written, "%PDF-");
}

INSTANTIATE_TEST_SUITE_P(Outputs, PrintToFileOutputTest, ::testing::ValuesIn(OutputCases()),
                         [](const ::testing::TestParamInfo<OutputCase>& info) {
                             return OutputCaseName(info.param);
                         });

// Declining to replace a file keeps it, and the Print dialog stays up for another name.
TEST_F(PrintToFileTest, DecliningToReplaceAFileKeepsIt) {
    const std::string file = Folder.Write("sheet.pdf", "the old sheet");
    Messages.answer = IDCANCEL;
    bool refused = false;
    EXPECT_FALSE(PrintByClicking(file, refused));
    EXPECT_TRUE(refused);
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls.front().text,
              "\"" + file + "\" already exists. Do you want to replace it?");
    EXPECT_EQ(TempFolder::Read(file), "the old sheet");
    EXPECT_EQ(Drawer.Draws, 0);
}

// A file name repeated in a message shows its control bytes, so the message stays one line: in
// the Print dialog's refusal, and in the report of a job whose file could not be written.
TEST_F(PrintToFileTest, AFileNameInAMessageShowsItsControlBytes) {
    const std::string file = Folder.Path() + "gone\n\x1b[1m/sheet.pdf";
    const std::string shown = Folder.Path() + "gone\\n\\x1b[1m/sheet.pdf";
    bool refused = false;
    EXPECT_FALSE(PrintByClicking(file, refused));
    EXPECT_TRUE(refused);
    PrintDialogSeen seen;
    EXPECT_FALSE(PrintWithDialog(&seen, PrintOkToFile(QString::fromStdString(file))));
    ASSERT_EQ(Messages.calls.size(), 2u);
    EXPECT_EQ(Messages.calls[0].text, "Cannot print to \"" + shown +
                                          "\": No such file or directory. Please choose another "
                                          "file name.");
    EXPECT_EQ(Messages.calls[1].text, "'Korvel manuscript paper' could not be printed to \"" +
                                          shown + "\": No such file or directory");
}

}  // namespace
