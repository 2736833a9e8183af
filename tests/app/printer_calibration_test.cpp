// Settings > Calibrate printer on the PDF file printer: the calibration page comes out measured
// where it says its rulers and marks are, on every paper, the same bytes as korvel-export's; a
// file needs no correction, so the user is told so and nothing is kept.
#include <QImage>
#include <QTest>

#include "resources/ids.h"
#include "support/export_process.h"
#include "support/main_window_fixture.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"

namespace {

struct CalibrationPageCase {
    const char* name;
    std::int16_t paper;
    const char* exportPaper;
    int width;  // tenths of a millimetre, a pixel of the rendered page
    int height;
    int across;  // the rulers' lengths
    int down;
};

class PrinterCalibrationPageTest : public MainWindowTest {};

// The rulers start at whole millimetres, centred across; the across one runs 40 mm under the
// top edge, the down one from 55 mm. On paper too small for 150 and 200 mm they are the whole
// centimetres that leave room for the marks and the numbers.
TEST_F(PrinterCalibrationPageTest, ThePageMeasuresWhatItSays) {
    const CalibrationPageCase rows[] = {
        {"A4", kA4Paper, "A4", 2100, 2970, 1500, 2000},
        {"Letter", kLetterPaper, "Letter", 2159, 2794, 1500, 2000},
        {"A5", kA5Paper, "A5", 1480, 2100, 800, 1300},
    };
    int job = 0;  // the jobs of every row go into one folder
    for (const CalibrationPageCase& row : rows) {
        SCOPED_TRACE(row.name);
        ++job;
        App.reset();
        StartProgram(PaperSetup(row.paper), "NumberStaves=3\n");
        const std::string settingsBefore = SettingsText();
        Messages.calls.clear();
        PrintDialogSeen seen;
        WhenPrintDialogShown(&seen);
        ChooseMenuItem(CM_CALIBRATEPRINTER);
        ASSERT_TRUE(seen.shown);

        // Told, and nothing kept: the page went to a file.
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text,
                  "The calibration page was written to a PDF file. A file is always true to size "
                  "and needs no correction: print the page on a printer to calibrate it.");
        EXPECT_EQ(Messages.calls[0].style & MB_ICONMASK, MB_ICONASTERISK);
        EXPECT_EQ(SettingsText(), settingsBefore);

        const QImage page = RenderPdfPage(JobFile(job));
        ASSERT_NEAR(page.width(), row.width, 1);
        ASSERT_NEAR(page.height(), row.height, 1);
        EXPECT_EQ(PdfTitle(JobFile(job)), "Korvel printer calibration");
        const int left = (row.width - row.across) / 2 / 10 * 10;
        // The ruler across: its line from its 0 to its end, 40 mm down.
        const DarkBox across = DarkPixelsIn(page, left - 20, 380, left + row.across + 20, 399);
        ASSERT_FALSE(across.empty);
        EXPECT_NEAR(across.left, left - 1, 1);
        EXPECT_NEAR(across.right, left + row.across, 1);
        EXPECT_NEAR(across.bottom, 400, 1);
        // The ruler down, left of its ticks, from 55 mm.
        const DarkBox down = DarkPixelsIn(page, left - 20, 500, left - 1, 550 + row.down + 20);
        ASSERT_FALSE(down.empty);
        EXPECT_NEAR(down.right, left, 1);
        EXPECT_NEAR(down.top, 550 - 1, 1);
        EXPECT_NEAR(down.bottom, 550 + row.down, 1);
        // The four marks, 20 mm inside each edge, across each edge's middle, 20 mm long; the
        // left one has its letter right of it, and the ruler down 10 mm in; the instructions
        // end 25 mm inside the right edge.
        const DarkBox leftMark =
            DarkPixelsIn(page, 100, row.height / 2 - 150, 215, row.height / 2 + 150);
        EXPECT_NEAR((leftMark.left + leftMark.right + 1) / 2.0, 200, 1);
        EXPECT_NEAR(leftMark.bottom - leftMark.top, 200, 2);
        const DarkBox rightMark = DarkPixelsIn(page, row.width - 215, row.height / 2 - 150,
                                               row.width - 100, row.height / 2 + 150);
        EXPECT_NEAR((rightMark.left + rightMark.right + 1) / 2.0, row.width - 200, 1);
        const DarkBox topMark =
            DarkPixelsIn(page, row.width / 2 - 150, 100, row.width / 2 + 101, 300);
        EXPECT_NEAR((topMark.top + topMark.bottom + 1) / 2.0, 200, 1);
        EXPECT_NEAR(topMark.right - topMark.left, 200, 2);
        const DarkBox bottomMark = DarkPixelsIn(page, row.width / 2 - 150, row.height - 300,
                                                row.width / 2 + 150, row.height - 100);
        EXPECT_NEAR((bottomMark.top + bottomMark.bottom + 1) / 2.0, row.height - 200, 1);

        // One drawing: korvel-export makes the very same file.
        const std::string exported = Folder.Path() + "calibration.pdf";
        const ExportResult run =
            RunProgram({"--calibration-page", "--paper", row.exportPaper, "--settings",
                        ProgramFolder() + "korvel.ini", exported});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(TempFolder::Read(JobFile(job)) == TempFolder::Read(exported))
            << "the printed and the exported calibration pages differ";
    }
}

// Cancel in the Print dialog prints nothing and asks nothing more.
TEST_F(PrinterCalibrationPageTest, CancelPrintsNothing) {
    StartProgram(PaperSetup(kA4Paper));
    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen, PrintCancel());
    ChooseMenuItem(CM_CALIBRATEPRINTER);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_FALSE(TempFolder::Exists(JobFile(1)));
}

}  // namespace
