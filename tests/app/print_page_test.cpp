// The printed page, measured: File > Print on the test printer, the PDF rendered at 0.1 mm a
// pixel, and the lines found where the design puts them, on the whole sheet.
#include <QTest>

#include "resources/ids.h"
#include "support/default_design_lines.h"
#include "support/main_window_fixture.h"
#include "support/no_print_server.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"

namespace {

struct PageCase {
    const char* name;
    DevMode settings;
    std::string design;
    int sheetWidth;  // in tenths of a millimetre
    int sheetHeight;
    std::vector<int> rows;  // the centre of every line, top first
    int firstColumn;
    int lastColumn;
    int thickness;
};

// The rows, to the nearest 0.1 mm, of `staves` staves from 25.4 mm down, with spacings in
// micrometres measured from top line to top line.
std::vector<int> RowsOf(int staves, int betweenStaves, int betweenLines) {
    std::vector<int> rows;
    for (int stave = 0; stave < staves; ++stave) {
        for (int line = 0; line < 5; ++line) {
            rows.push_back((25400 + stave * betweenStaves + line * betweenLines + 50) / 100);
        }
    }
    return rows;
}

class PrintPageTest : public MainWindowTest {};

TEST_F(PrintPageTest, LinesLieWhereTheDesignPutsThem) {
    const PageCase cases[] = {
        {"default design on A4", PaperSetup(9), "", 2100, 2970, DefaultRows(2), 254, 1845, 2},
        {"default design on Letter", PaperSetup(1), "", 2159, 2794, DefaultRows(2), 254, 1904, 2},
        {"thick lines", PaperSetup(9), "LineWidth=500\n", 2100, 2970, DefaultRows(2), 254, 1845, 5},
        {"A4 landscape", PaperSetup(9, DMORIENT_LANDSCAPE), "", 2970, 2100, DefaultRows(2), 254,
         2715, 2},
        // 271.6 mm is the bottom limit: the thirteenth stave keeps its four upper lines.
        {"last stave clipped at the bottom limit", PaperSetup(9), "NumberStaves=13\n", 2100, 2970,
         DefaultRows(13, 4), 254, 1845, 2},
        // Odd micrometres: each line lies where its exact length puts it, however far down.
        {"25 staves of odd micrometres", PaperSetup(9),
         "NumberStaves=25\nBetweenLines=1333\nBetweenStaves=8887\n", 2100, 2970,
         RowsOf(25, 8887, 1333), 254, 1845, 2},
        {"margins of their own",
         PaperSetup(9),
         "Margins=10000 20000 50000 30000\nBetweenLines=3000\nBetweenStaves=30000\n"
         "AddStaffWidth=1\n",
         2100,
         2970,
         {500, 530, 560, 590, 620, 920, 950, 980, 1010, 1040},
         100,
         1899,
         2},
    };
    for (const PageCase& row : cases) {
        SCOPED_TRACE(row.name);
        StartProgram(row.settings, row.design);
        PrintDialogSeen seen;
        WhenPrintDialogShown(&seen);
        ChooseMenuItem(CM_PRINT);
        ASSERT_TRUE(seen.shown);

        ASSERT_EQ(PdfPageCount(JobFile(1)), 1);
        const RenderedPage page = ReadPdfPage(JobFile(1));
        EXPECT_NEAR(page.width, row.sheetWidth, 1);
        EXPECT_NEAR(page.height, row.sheetHeight, 1);
        ASSERT_EQ(page.lines.size(), row.rows.size());
        for (std::size_t i = 0; i < row.rows.size(); ++i) {
            const RuledLine& line = page.lines[i];
            EXPECT_NEAR(line.Centre(), row.rows[i], 1) << "line " << i;
            EXPECT_NEAR(line.firstColumn, row.firstColumn, 1) << "line " << i;
            EXPECT_NEAR(line.lastColumn, row.lastColumn, 1) << "line " << i;
            EXPECT_NEAR(line.Thickness(), row.thickness, 1) << "line " << i;
        }
        EXPECT_TRUE(Messages.calls.empty());
        TearDown();
        QDir(QString::fromStdString(JobFolder())).removeRecursively();
    }
}

// A paper changed behind the window's back is not the page drawn: printing uses the page size
// last worked out, at start-up or by Print Setup.
TEST_F(PrintPageTest, PrintUsesThePageSizeInForce) {
    StartProgram(PaperSetup(9));
    Printer().ChangeSettings(PaperSetup(1));
    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen);
    ChooseMenuItem(CM_PRINT);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({210000, 297000}));
    const RenderedPage page = ReadPdfPage(JobFile(1));
    ASSERT_EQ(page.lines.size(), 10u);
    EXPECT_NEAR(page.lines.front().lastColumn, 1845, 1);
}

// A paper chosen in the Print dialog is the page drawn: the page size follows it, the fit check
// warns as after Print Setup, and the choice stays for Print Setup.
TEST_F(PrintPageTest, PaperChosenInThePrintDialogIsThePageDrawn) {
    StartProgram(PaperSetup(9), "NumberStaves=9\n");
    PaintsAfterEvents();
    PrintDialogSeen seen;
    PrintDialogAnswer answer = PrintOk();
    answer.paper = QStringLiteral("A5");
    WhenPrintDialogShown(&seen, answer);
    ChooseMenuItem(CM_PRINT);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({148000, 210000}));
    ASSERT_EQ(Messages.calls.size(), 1u) << "nine staves do not fit A5";
    EXPECT_EQ(Messages.calls.front().style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_GT(PaintsAfterEvents(), 0);
    const RenderedPage page = ReadPdfPage(JobFile(1));
    EXPECT_NEAR(page.width, 1480, 3);  // the sheet of a PDF is whole points: 420 pt
    EXPECT_NEAR(page.height, 2100, 1);
    ASSERT_EQ(page.lines.size(), 40u) << "eight staves above the bottom limit";
    EXPECT_NEAR(page.lines.front().lastColumn, 1480 - 254 - 1, 1);

    SetupDialogSeen setup;
    WhenPrintSetupShown(&setup, SetupCancel());
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_EQ(setup.paper, QStringLiteral("A5"));
}

// Turning the sheet in the Print dialog turns the page drawn.
TEST_F(PrintPageTest, OrientationChosenInThePrintDialogIsThePageDrawn) {
    StartProgram(PaperSetup(9));
    PrintDialogSeen seen;
    PrintDialogAnswer answer = PrintOk();
    answer.landscape = true;
    WhenPrintDialogShown(&seen, answer);
    ChooseMenuItem(CM_PRINT);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({297000, 210000}));
    EXPECT_TRUE(Messages.calls.empty());
    const RenderedPage page = ReadPdfPage(JobFile(1));
    EXPECT_NEAR(page.width, 2970, 1);
    EXPECT_NEAR(page.height, 2100, 1);
    ASSERT_EQ(page.lines.size(), 10u);
    EXPECT_NEAR(page.lines.front().lastColumn, 2970 - 254 - 1, 1);
}

TEST_F(PrintPageTest, CancelledPrintLeavesEverythingAlone) {
    StartProgram(PaperSetup(9));
    PaintsAfterEvents();
    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen, PrintCancel(2));
    ChooseMenuItem(CM_PRINT);
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(TempFolder::Exists(JobFile(1)));
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(PaintsAfterEvents(), 0) << "the preview is not invalidated";
    EXPECT_EQ(Printer().GetCopies(), 1);
}

}  // namespace
