// korvel-export against the desktop program itself: the page it writes has its lines where the
// main window's printout puts them, to a hundredth of a millimetre, and its Fill page options give
// what the Manuscript Design dialog's buttons give.
#include <QDialog>
#include <QTest>

#include "export/export_run.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/event_waits.h"
#include "support/export_process.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/no_print_server.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"

namespace {

constexpr std::int16_t kLetter = 1;
constexpr std::int16_t kLegal = 5;
constexpr std::int16_t kA4 = 9;
// Where the lines are looked at across the page: 50 mm from the left edge, inside every line.
constexpr int kColumnsAt = 5000;
constexpr int kWindow = 300;

class DesktopMatchTest : public MainWindowTest {
  protected:
    // The desktop program's page: File > Print on the test printer.
    std::string PrintFromDesktop() {
        PrintDialogSeen seen;
        WhenPrintDialogShown(&seen);
        ChooseMenuItem(CM_PRINT);
        EXPECT_TRUE(seen.shown);
        return JobFile(1);
    }
    std::string SettingsFile() const { return Folder.Path() + "program/korvel.ini"; }
};

// Every line's top and bottom rows, and where the first line starts and ends, at 0.01 mm a pixel.
struct FineGeometry {
    std::vector<RuledLine> rows;
    RuledLine firstLine;
};

// Images are read only up to 32767 pixels high: the page is looked at in bands, each a little
// taller than its share so that a line across a band's end is seen whole in the band it starts in.
constexpr int kBand = 20000;
constexpr int kOverlap = 200;

FineGeometry Measure(const std::string& pdf) {
    const RenderedPage coarse = ReadPdfPage(pdf);
    FineGeometry geometry;
    for (int start = 0; start < coarse.height * 10; start += kBand) {
        for (RuledLine line : FineLines(pdf, kColumnsAt, start, kWindow, kBand + kOverlap)) {
            if (line.top < kBand) {
                line.top += start;
                line.bottom += start;
                geometry.rows.push_back(line);
            }
        }
    }
    if (!geometry.rows.empty()) {
        const int top = geometry.rows.front().top;
        const std::vector<RuledLine> across =
            FineLines(pdf, 0, top - 50, coarse.width * 10 + 10, 100);
        geometry.firstLine = across.empty() ? RuledLine{} : across.front();
        geometry.firstLine.top += top - 50;
        geometry.firstLine.bottom += top - 50;
    }
    return geometry;
}

TEST_F(DesktopMatchTest, LinesLieWhereTheDesktopProgramPrintsThem) {
    const struct {
        const char* name;
        DevMode printer;
        std::vector<std::string> paper;
        std::string design;
        std::size_t lines;
    } rows[] = {
        {"default design on A4", PaperSetup(kA4), {"--paper", "A4"}, "", 10},
        {"Letter landscape",
         PaperSetup(kLetter, DMORIENT_LANDSCAPE),
         {"--paper", "Letter", "--landscape"},
         "NumberStaves=3\n",
         15},
        {"Legal, many staves clipped at the bottom",
         PaperSetup(kLegal),
         {"--paper", "legal"},
         "NumberStaves=20\nBetweenStaves=18000\n",
         85},
        {"odd micrometres, bottom to top",
         PaperSetup(kA4),
         {"--paper", "A4"},
         "Margins=12345 23456 34567 45678\nNumberStaves=6\nBetweenLines=2005\n"
         "BetweenStaves=20003\nAddStaffWidth=1\nLineWidth=123\n",
         30},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartProgram(row.printer, row.design);
        const std::string printed = PrintFromDesktop();
        ASSERT_EQ(PdfPageCount(printed), 1);
        const RenderedPage coarsePage = ReadPdfPage(printed);
        ASSERT_EQ(coarsePage.lines.size(), row.lines)
            << coarsePage.width << "x" << coarsePage.height;
        const FineGeometry desktop = Measure(printed);

        std::vector<std::string> arguments = row.paper;
        const std::string exported = Folder.Path() + "exported.pdf";
        arguments.insert(arguments.end(), {"--settings", SettingsFile(), exported});
        const ExportResult run = RunProgram(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const FineGeometry mine = Measure(exported);

        ASSERT_EQ(desktop.rows.size(), row.lines);
        ASSERT_EQ(mine.rows.size(), desktop.rows.size());
        for (std::size_t i = 0; i < mine.rows.size(); ++i) {
            EXPECT_NEAR(mine.rows[i].top, desktop.rows[i].top, 1) << "line " << i;
            EXPECT_NEAR(mine.rows[i].bottom, desktop.rows[i].bottom, 1) << "line " << i;
        }
        EXPECT_GT(desktop.firstLine.lastColumn, 0);
        EXPECT_NEAR(mine.firstLine.firstColumn, desktop.firstLine.firstColumn, 1);
        EXPECT_NEAR(mine.firstLine.lastColumn, desktop.firstLine.lastColumn, 1);
        EXPECT_NEAR(mine.firstLine.top, desktop.firstLine.top, 1);
        TearDown();
        QDir(QString::fromStdString(JobFolder())).removeRecursively();
    }
}

TEST_F(DesktopMatchTest, FillPageGivesWhatTheDialogGives) {
    const struct {
        const char* design;
        const char* staves;
        int measure;  // 104 top to top, 103 bottom to top
        int button;   // 106 the space, 107 the count
    } rows[] = {
        {"", "10", 104, 106},
        {"", "10", 103, 106},
        {"", "30", 103, 106},
        {"", "10", 104, 107},
        {"", "10", 103, 107},
        {"", "1", 104, 106},  // nothing to share: the fields stay
        {"BetweenStaves=1000\n", "3", 104, 107},
        // In inches the dialog shows the space it found as text and OK reads that back.
        {"Units=2\nBetweenLines=2540\nLineWidth=254\n", "10", 104, 106},
        {"Units=1\nBetweenLines=2500\n", "7", 103, 106},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.design) + row.staves + " " + std::to_string(row.measure) +
                     " " + std::to_string(row.button));
        StartProgram(PaperSetup(kA4), row.design);
        WhenModalShown([&](QWidget* shown) {
            auto* dialog = qobject_cast<QDialog*>(shown);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kEventWait));
            Retype(*dialog, IDC_NUMBER_STAVES, QString::fromLatin1(row.staves));
            Click(*dialog, row.measure);
            Click(*dialog, row.button);
            Click(*dialog, IDOK);
            Settle();
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog refused OK";
                dialog->reject();
            }
        });
        ChooseMenuItem(CM_DESIGN);
        const ManuscriptDesign fromDialog = Client().GetDesign();

        ExportJob job;
        std::string out;
        std::string err;
        const std::vector<std::string> arguments = {
            "--paper",
            "A4",
            "--staves",
            row.staves,
            row.measure == IDC_BOTTOM_TO_TOP ? "--from-bottom-to-top" : "--from-top-to-top",
            row.button == IDC_FILL_SPACE ? "--fill-space" : "--fill-staves",
            Folder.Path() + "unused.pdf"};
        EXPECT_EQ(PrepareExport(arguments, job, out, err), std::nullopt) << err;
        EXPECT_EQ(job.design, fromDialog);
        EXPECT_EQ(job.page, Client().GetPageSize());
        // The note of a fill with nothing to share waits with the job until its file is
        // written, so that a refused run says only its refusal.
        EXPECT_EQ(err, "");
        EXPECT_EQ(job.notes.empty(), std::string(row.staves) != "1");
        TearDown();
    }
}

}  // namespace
