// Print Setup from the menu: the dialog, the page size worked out again, the fit warning and the
// repaint, whether the user chose OK or Cancel; and the choice kept for later prints.
#include <QFile>
#include <utility>

#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/event_waits.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/no_print_server.h"
#include "support/page_file_checks.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"
#include "support/sheet_view.h"

namespace {

constexpr char kBelowMargin[] =
    "Some of the lines are below the bottom margin and won't be printed.  To change the "
    "settings select \"Manuscript Design\" from the \"Settings\" menu.";

class PrintSetupTest : public MainWindowTest {
  protected:
    SetupDialogSeen RunSetup(SetupDialogAnswer answer) {
        SetupDialogSeen seen;
        PaintsAfterEvents();
        WhenPrintSetupShown(&seen, answer);
        ChooseMenuItem(CM_PRINTSETUP);
        EXPECT_TRUE(seen.shown);
        return seen;
    }

    // Prints from the menu with the Print dialog's OK: the first job's page, read back.
    RenderedPage PrintedPage() {
        PrintDialogSeen printed;
        WhenPrintDialogShown(&printed);
        ChooseMenuItem(CM_PRINT);
        return ReadPdfPage(JobFile(1));
    }

    void ExpectOneWarning() {
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls.front().text, kBelowMargin);
        EXPECT_EQ(Messages.calls.front().caption, "Korvel");
        EXPECT_EQ(Messages.calls.front().style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(Messages.calls.front().owner, Client().GetHandle());
    }
};

TEST_F(PrintSetupTest, ShowsThePrinterItsPapersAndTheOrientation) {
    StartProgram(PaperSetup(9));
    const SetupDialogSeen seen = RunSetup(SetupCancel());
    EXPECT_EQ(seen.printers, QStringList{QStringLiteral("PDF file")});
    EXPECT_EQ(seen.printer, QStringLiteral("PDF file"));
    EXPECT_EQ(seen.paper, QStringLiteral("A4"));
    EXPECT_TRUE(seen.papers.contains(QStringLiteral("A5")));
    EXPECT_FALSE(seen.landscape);
    // A dialog to the window manager: no button to minimise or maximise it.
    EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// Cancel still works the page size out again from the held settings, runs the fit check and
// repaints: here the printer's paper changed to Letter meanwhile, where the design no longer
// fits.
TEST_F(PrintSetupTest, CancelStillRecomputesChecksAndRepaints) {
    StartProgram(PaperSetup(9), "NumberStaves=12\nBetweenStaves=20500\n");
    ASSERT_EQ(Client().GetPageSize(), PaperSize({210000, 297000}));
    Printer().ChangeSettings(PaperSetup(1));
    RunSetup(SetupCancel(QStringLiteral("A5"), true));
    EXPECT_EQ(Client().GetPageSize(), PaperSize({215900, 279400}));
    ExpectOneWarning();
    EXPECT_GT(PaintsAfterEvents(), 0);
    EXPECT_EQ(Printer().GetSetup().dmPaperSize, 1) << "Cancel keeps the held settings";
}

TEST_F(PrintSetupTest, LandscapeSwapsThePageAndWarns) {
    StartProgram(PaperSetup(9), "NumberStaves=9\n");
    const ManuscriptDesign before = Client().GetDesign();
    RunSetup(SetupOk({}, true));
    EXPECT_EQ(Client().GetPageSize(), PaperSize({297000, 210000}));
    ExpectOneWarning();
    EXPECT_GT(PaintsAfterEvents(), 0);
    EXPECT_EQ(Client().GetDesign(), before) << "Print Setup never changes the design";

    // The choice stays for the next print and the next Print Setup.
    const RenderedPage page = PrintedPage();
    EXPECT_NEAR(page.width, 2970, 1);
    EXPECT_NEAR(page.height, 2100, 1);
    EXPECT_EQ(page.lines.size(), 40u) << "eight staves above the bottom limit";
    const SetupDialogSeen again = RunSetup(SetupCancel());
    EXPECT_TRUE(again.landscape);
}

TEST_F(PrintSetupTest, ChosenPaperBecomesThePage) {
    StartProgram(PaperSetup(9));
    RunSetup(SetupOk(QStringLiteral("Letter")));
    EXPECT_EQ(Client().GetPageSize(), PaperSize({215900, 279400}));
    EXPECT_TRUE(Messages.calls.empty()) << "the default design fits Letter";
    EXPECT_GT(PaintsAfterEvents(), 0);
    const DevMode setup = Printer().GetSetup();
    EXPECT_EQ(setup.dmPaperSize, 1);
    EXPECT_EQ(setup.dmPaperWidth, 2159);
    EXPECT_EQ(setup.dmPaperLength, 2794);

    const RenderedPage page = PrintedPage();
    EXPECT_NEAR(page.width, 2159, 1);
    EXPECT_NEAR(page.height, 2794, 1);
}

// The points of the page box pdfinfo reads from `pdf`: its width and height.
std::pair<double, double> PageBoxPoints(const std::string& pdf) {
    const QStringList parts = QString::fromStdString(PdfPageSize(pdf)).split(' ');
    return parts.size() >= 3 ? std::pair(parts[0].toDouble(), parts[2].toDouble())
                             : std::pair(0.0, 0.0);
}

constexpr double kPointsPerMm = 72 / 25.4;

// A custom size typed in the default unit is the page drawn and the printer's paper, and the PDF
// printed on it has that page box exactly.
TEST_F(PrintSetupTest, ACustomSizeIsThePageAndThePdfsPageBox) {
    const struct {
        const char* name;
        const char* defaults;
        QString width;
        QString height;
        PaperSize page;
    } rows[] = {
        {"in millimetres", "", "230", "300", {230000, 300000}},
        {"in centimetres, a comma for the point", "Units=1\n", "17,5", "25", {175000, 250000}},
        {"in inches", "Units=2\n", "6", "9", {152400, 228600}},
        {"a unit typed", "", "8.5 in", "30 cm", {215900, 300000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        App.reset();
        StartProgram(PaperSetup(9), row.defaults);
        const SetupDialogSeen seen = RunSetup(SetupCustomOk(row.width, row.height));
        EXPECT_TRUE(seen.customOffered);
        EXPECT_EQ(seen.customNote, QString());
        EXPECT_FALSE(seen.stayedOpen);
        EXPECT_TRUE(Messages.calls.empty());
        EXPECT_EQ(Client().GetPageSize(), row.page);
        const DevMode setup = Printer().GetSetup();
        EXPECT_EQ(setup.dmPaperWidth, row.page.Width / 100);
        EXPECT_EQ(setup.dmPaperLength, row.page.Height / 100);

        PrintDialogSeen printed;
        WhenPrintDialogShown(&printed);
        ChooseMenuItem(CM_PRINT);
        const auto [width, height] = PageBoxPoints(JobFile(1));
        EXPECT_NEAR(width, row.page.Width / 1000.0 * kPointsPerMm, 0.01);
        EXPECT_NEAR(height, row.page.Height / 1000.0 * kPointsPerMm, 0.01);
        QFile::remove(QString::fromStdString(JobFile(1)));
    }
}

// A side that is no length, or a size beyond what the printer takes, leaves the dialog open with
// a message (the limits named in the default unit) and the page as it was.
TEST_F(PrintSetupTest, ACustomSizeOutsideThePrintersRangeIsRefused) {
    const struct {
        const char* name;
        QString width;
        QString height;
        const char* message;
    } rows[] = {
        {"too narrow", "0.5", "300",
         "This printer takes custom sizes from 1 mm to 3276 mm wide and from 1 mm to 3276 mm "
         "high."},
        {"too high", "230", "3300",
         "This printer takes custom sizes from 1 mm to 3276 mm wide and from 1 mm to 3276 mm "
         "high."},
        {"no length", "230", "", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        App.reset();
        Messages.calls.clear();
        StartProgram(PaperSetup(9));
        const SetupDialogSeen seen = RunSetup(SetupCustomOk(row.width, row.height));
        EXPECT_TRUE(seen.stayedOpen);
        ASSERT_EQ(Messages.calls.size(), 1u);
        if (row.message != nullptr) {
            EXPECT_EQ(Messages.calls.front().text, row.message);
            EXPECT_EQ(Messages.calls.front().style, MB_OK | MB_ICONEXCLAMATION);
        }
        EXPECT_EQ(Client().GetPageSize(), PaperSize({210000, 297000}));
        EXPECT_EQ(Printer().GetSetup().dmPaperSize, 9);
    }
}

// The custom size shown at leaving comes back at the next start on the PDF file printer, which
// has no paper of its own to put in its place; so does one written by hand, turned where it is
// wider than high.
TEST_F(PrintSetupTest, TheCustomSizeShownLastComesBackAtTheNextStart) {
    StartProgram();
    RunSetup(SetupCustomOk(QStringLiteral("230"), QStringLiteral("300")));
    ChooseMenuItem(CM_EXIT);
    App.reset();
    const std::string file = Folder.ConfigFolder() + "korvel.ini";
    EXPECT_NE(TempFolder::Read(file).find("PaperWidth=230000\nPaperHeight=300000\n"),
              std::string::npos)
        << TempFolder::Read(file);

    const struct {
        const char* name;
        const char* kept;  // none: as the last run left it
        PaperSize page;
        std::int16_t orientation;
    } rows[] = {
        {"kept at leaving", nullptr, {230000, 300000}, DMORIENT_PORTRAIT},
        {"written by hand",
         "[Window]\nPaperWidth=300000\nPaperHeight=230000\n",
         {300000, 230000},
         DMORIENT_LANDSCAPE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.kept != nullptr) {
            Folder.Write("config/korvel/korvel.ini", row.kept);
        }
        StartProgram();
        ASSERT_TRUE(WaitFor([this] { return Client().GetPrinter().SetupKnown(); }));
        Settle();
        EXPECT_EQ(Client().GetPageSize(), row.page);
        const DevMode setup = Client().GetPrinter().GetSetup();
        EXPECT_EQ(setup.dmPaperWidth, 2300);
        EXPECT_EQ(setup.dmPaperLength, 3000);
        EXPECT_EQ(setup.dmOrientation, row.orientation);
        App.reset();
    }
}

// The PDF file printer offers the screens of the device pages after the standard papers, and one
// chosen is the page in the printer's tenths of a millimetre: the reMarkable 2's 1404 and 1872
// pixels at 226 per inch are 157.795 and 210.393 mm.
TEST_F(PrintSetupTest, ADevicesScreenIsAPaperOfThePdfFile) {
    StartProgram(PaperSetup(9));
    const SetupDialogSeen seen = RunSetup(SetupOk(QStringLiteral("reMarkable 2")));
    // The custom size comes after them, last of all.
    ASSERT_GE(seen.papers.size(), 4);
    EXPECT_EQ(seen.papers.mid(seen.papers.size() - 4),
              QStringList({QStringLiteral("reMarkable 2"), QStringLiteral("Kindle Scribe"),
                           QStringLiteral("iPad Pro 12.9-inch"), QStringLiteral("Custom size")}));
    const DevMode setup = Printer().GetSetup();
    EXPECT_EQ(setup.dmPaperWidth, 1578);
    EXPECT_EQ(setup.dmPaperLength, 2104);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({157800, 210400}));

    const RenderedPage page = PrintedPage();
    EXPECT_NEAR(page.width, 1578, 1);
    EXPECT_NEAR(page.height, 2104, 1);
}

// The sheet on screen takes the size of each page Print Setup gives, at its true size.
TEST_F(PrintSetupTest, TheSheetOnScreenFollowsThePage) {
    struct Row {
        SetupDialogAnswer answer;
        double widthMm;
        double heightMm;
    };
    const Row rows[] = {
        {SetupOk(QStringLiteral("Letter")), 215.9, 279.4},
        {SetupOk(QStringLiteral("A4"), true), 297, 210},
        {SetupOk(QStringLiteral("A5"), false), 148, 210},
    };
    StartProgram(PaperSetup(9));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.widthMm);
        RunSetup(row.answer);
        const QWidget& sheet = *Client().Widget();
        EXPECT_NEAR(sheet.width(), row.widthMm * PixelsPerMm(sheet, true), 1.0);
        EXPECT_NEAR(sheet.height(), row.heightMm * PixelsPerMm(sheet), 1.0);
    }
}

// OK without a change keeps the settings as the printer gave them, even a paper nobody knows
// the size of.
TEST_F(PrintSetupTest, OkWithoutChangeKeepsTheSettings) {
    DevMode unknown;
    unknown.dmFields = DM_PAPERSIZE;
    unknown.dmPaperSize = 24;
    const auto cancelPaperSize = [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); };
    WhenModalShown(cancelPaperSize);  // the size is asked at start-up
    StartProgram(unknown);
    SetupDialogSeen seen;
    WhenPrintSetupShown(&seen, SetupOk());
    WhenModalShown(cancelPaperSize);  // and again after Print Setup
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_TRUE(seen.shown);
    const DevMode setup = Printer().GetSetup();
    EXPECT_EQ(setup.dmFields, DM_PAPERSIZE);
    EXPECT_EQ(setup.dmPaperSize, 24);
}

// The keyboard alone: Tab goes round the printer, the orientation chosen, the paper, OK and
// Cancel; the arrow keys turn the page; each label's and button's mnemonic reaches its control;
// Enter is OK.
TEST_F(PrintSetupTest, EveryControlIsReachedByKeys) {
    StartProgram(PaperSetup(9));
    std::vector<QString> tabbed;
    std::vector<QString> mnemonics;
    bool landscapeByArrow = false;
    WhenModalShown([&](QWidget* shown) {
        auto* dialog = qobject_cast<QDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kEventWait));
        // The printer list comes from the print server off the window thread, and takes the
        // focus when it is filled; until then the focus may still be the main window's.
        auto* printers = dialog->findChild<QWidget*>(QStringLiteral("printer"));
        ASSERT_NE(printers, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([printers] { return printers->hasFocus(); }, kEventWait));
        const auto named = [](const QWidget* widget) {
            if (widget == nullptr) {
                return QStringLiteral("nothing");
            }
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            return widget->objectName().isEmpty() && button != nullptr ? button->text()
                                                                       : widget->objectName();
        };
        for (int stop = 0; stop < 6; ++stop) {
            tabbed.push_back(named(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (Qt::Key letter : {Qt::Key_L, Qt::Key_Z, Qt::Key_N, Qt::Key_P}) {
            QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
            QApplication::processEvents();
            mnemonics.push_back(named(QApplication::focusWidget()));
        }
        auto* portrait = dialog->findChild<QAbstractButton*>(QStringLiteral("portrait"));
        auto* landscape = dialog->findChild<QAbstractButton*>(QStringLiteral("landscape"));
        ASSERT_TRUE(WaitFor([portrait] { return !portrait->isDown() && portrait->isChecked(); }));
        ASSERT_TRUE(portrait->hasFocus());
        QTest::keyClick(portrait, Qt::Key_Down);
        landscapeByArrow = landscape->isChecked() && landscape->hasFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    ChooseMenuItem(CM_PRINTSETUP);
    const std::vector<QString> stops = {"printer", "portrait", "paperSize",
                                        "OK",      "Cancel",   "printer"};
    EXPECT_EQ(tabbed, stops);
    const std::vector<QString> reached = {"landscape", "paperSize", "printer", "portrait"};
    EXPECT_EQ(mnemonics, reached);
    EXPECT_TRUE(landscapeByArrow);
    EXPECT_EQ(Printer().GetSetup().dmOrientation, DMORIENT_LANDSCAPE) << "Enter is OK";
}

}  // namespace
