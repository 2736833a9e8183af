// Settings > Calibrate screen: the line drawn at its stated length, the measurement typed in the
// default unit, the preview drawn at the corrected scale at once and after a restart, Reset, and
// measurements refused; the correction kept in [Screen] and nothing else written.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "platform/ui/screen_resolution.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"
#include "support/true_size.h"

namespace {

// The offscreen screen: 100 device pixels to the inch.
constexpr double kTruePixelsPerMm = 100 / 25.4;

class ScreenCalibrationTest : public MainWindowTest {
  protected:
    void Start(const std::string& defaults) {
        App.reset();
        Folder.Write("program/korvel.ini", "[Defaults]\nNumberStaves=3\n" + defaults);
        StartProgram();
    }

    // The program again, on the settings file as the last run left it.
    void Restart() {
        App.reset();
        StartProgram();
    }

    // The preview's three staves, each line where `pixelsPerMm` puts it.
    void ExpectPreviewAt(double pixelsPerMm) {
        ExpectThreeStavesAtTrueSize(Client().Widget()->grab().toImage(),
                                    Client().GetPageSize().Width / 1000.0, pixelsPerMm,
                                    pixelsPerMm);
    }

    // Opens the dialog, reads its stated length and the drawn line's pixels, types `measured`
    // and presses Enter; whether the dialog closed.
    bool Calibrate(const QString& measured, QString* stated = nullptr, int* linePixels = nullptr) {
        return InDialog("Calibrate Screen", CM_CALIBRATESCREEN, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Calibrate Screen");
            if (stated != nullptr) {
                *stated = dialog.findChild<QLabel*>("control102")->text();
            }
            if (linePixels != nullptr) {
                const std::vector<RuledLine> lines =
                    FindRuledLines(dialog.findChild<QWidget*>("control101")->grab().toImage());
                ASSERT_EQ(lines.size(), 1u);
                *linePixels = lines[0].lastColumn - lines[0].firstColumn;
            }
            Retype(dialog, IDC_MEASURED_LENGTH, measured);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    }
};

// Each unit states its own line and reads the measurement in itself, a comma for the point
// included.
TEST_F(ScreenCalibrationTest, AMeasurementCorrectsThePreviewAtOnce) {
    const struct {
        const char* defaults;
        const char* measured;
        const char* stated;
        double lineMm;
        double correction;
        const char* kept;
    } rows[] = {
        {"", "102", "The line is drawn 100 mm long.", 100, 100.0 / 102, "0.980392"},
        {"Units=1\n", "9,8", "The line is drawn 10 cm long.", 100, 100.0 / 98, "1.020408"},
        {"Units=2\n", "3.9", "The line is drawn 4 in long.", 101.6, 4 / 3.9, "1.025641"},
        {"Units=2\n", "100 mm", "The line is drawn 4 in long.", 101.6, 1.016, "1.016000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.measured);
        Start(row.defaults);
        const std::string before = SettingsText();
        QString stated;
        int linePixels = 0;
        ASSERT_TRUE(Calibrate(row.measured, &stated, &linePixels));
        EXPECT_EQ(stated.toStdString(), row.stated);
        EXPECT_NEAR(linePixels, row.lineMm * kTruePixelsPerMm, 1.0);
        EXPECT_TRUE(Messages.calls.empty());
        EXPECT_EQ(SettingsText(), before + "\n[Screen]\n" + ScreenKeyOf(Client().GetHandle()) +
                                      "=" + row.kept + "\n");
        ExpectPreviewAt(kTruePixelsPerMm * row.correction);
    }
}

// The sheet follows the calibration at once, with no resize of the window: after OK it is the
// page's corrected true width, after Reset its plain one again, and either way the staves stand
// as far from its left edge as from its right.
TEST_F(ScreenCalibrationTest, TheSheetTakesItsNewTrueWidthAtOnce) {
    Start("");
    const double pageMm = Client().GetPageSize().Width / 1000.0;
    const struct {
        const char* name;
        std::function<bool()> calibrate;
        double pixelsPerMm;
    } rows[] = {
        {"measured 110 mm", [this] { return Calibrate("110"); }, kTruePixelsPerMm * 100 / 110},
        {"reset",
         [this] {
             return InDialog("Calibrate Screen", CM_CALIBRATESCREEN,
                             [](QDialog& dialog) { Click(dialog, IDC_CALIBRATION_RESET); });
         },
         kTruePixelsPerMm},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.calibrate());
        Settle();
        // The whole sheet as painted, scrolled into view or not.
        const QImage sheet = Client().Widget()->grab().toImage();
        EXPECT_NEAR(sheet.width(), pageMm * row.pixelsPerMm, 1.0);
        const std::vector<RuledLine> lines = FindRuledLines(sheet);
        ASSERT_FALSE(lines.empty());
        const RuledLine& first = lines.front();
        const int right = sheet.width() - 1 - first.lastColumn;
        EXPECT_NEAR(first.firstColumn, right, 2) << "margins uneven";
        EXPECT_NEAR(first.firstColumn, 25.4 * row.pixelsPerMm, 1.5);
    }
}

// The box opens holding the line's stated length, so that Tab passes it without a message and
// OK on it keeps the scale as it was.
TEST_F(ScreenCalibrationTest, TheBoxOpensHoldingTheLinesLength) {
    Start("Units=1\n");
    EXPECT_TRUE(InDialog("Calibrate Screen", CM_CALIBRATESCREEN, [](QDialog& dialog) {
        const auto* box =
            dialog.findChild<QLineEdit*>("control" + QString::number(IDC_MEASURED_LENGTH));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "10 cm");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    EXPECT_TRUE(Messages.calls.empty());
    ExpectPreviewAt(kTruePixelsPerMm);
}

// Kept across a restart, measured again on top of itself, and Reset takes it away for good.
TEST_F(ScreenCalibrationTest, IsKeptAcrossARestartUntilReset) {
    Start("");
    ASSERT_TRUE(Calibrate("102"));
    Restart();
    ExpectPreviewAt(kTruePixelsPerMm * 100 / 102);

    // The line is drawn at the corrected scale; measuring it again corrects the correction.
    int linePixels = 0;
    ASSERT_TRUE(Calibrate("99", nullptr, &linePixels));
    EXPECT_NEAR(linePixels, 100 * kTruePixelsPerMm * 100 / 102, 1.0);
    ExpectPreviewAt(kTruePixelsPerMm * 100 / 102 * 100 / 99);

    EXPECT_TRUE(InDialog("Calibrate Screen", CM_CALIBRATESCREEN,
                         [](QDialog& dialog) { Click(dialog, IDC_CALIBRATION_RESET); }));
    ExpectPreviewAt(kTruePixelsPerMm);
    // The page shown, kept in [Window] at the last exit, follows an empty [Screen].
    EXPECT_TRUE(SettingsText().starts_with("[Defaults]\nNumberStaves=3\n\n[Screen]\n\n[Window]\n"))
        << SettingsText();
    Restart();
    ExpectPreviewAt(kTruePixelsPerMm);
    EXPECT_TRUE(Messages.calls.empty());
}

// Nothing a ruler can read off a 100 mm line is under 50 mm or over 200 mm: such a measurement
// is refused with a message, the dialog stays open and nothing is kept.
TEST_F(ScreenCalibrationTest, AnAbsurdMeasurementIsRefused) {
    const struct {
        const char* measured;
        const char* shown;
    } rows[] = {{"49.9", "49.9 mm"}, {"200.1", "200.1 mm"}, {"0", "0 mm"}, {"1 in", "25.4 mm"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.measured);
        Start("");
        Messages.calls.clear();
        EXPECT_FALSE(Calibrate(row.measured));
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].caption, "Korvel");
        EXPECT_EQ(Messages.calls[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(Messages.calls[0].text,
                  std::string("The line is drawn 100 mm long; a measurement of ") + row.shown +
                      " is too far from that to be right. Measure the line "
                      "again with a ruler.");
        EXPECT_EQ(SettingsText(), "[Defaults]\nNumberStaves=3\n");
        ExpectPreviewAt(kTruePixelsPerMm);
    }
}

// The calibration is the screen's: the printed page keeps every line where the design puts it.
TEST_F(ScreenCalibrationTest, PrintedPagesAreNotCorrected) {
    StartProgram(PaperSetup(kA4Paper), "NumberStaves=3\n");
    ASSERT_TRUE(Calibrate("110"));
    ExpectPreviewAt(kTruePixelsPerMm * 100 / 110);
    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen);
    ChooseMenuItem(CM_PRINT);
    ASSERT_TRUE(seen.shown);
    // Tenths of a millimetre from the sheet's corner.
    const RenderedPage page = ReadPdfPage(JobFile(1));
    ASSERT_EQ(page.lines.size(), 15u);
    for (std::size_t line = 0; line < page.lines.size(); ++line) {
        EXPECT_NEAR(page.lines[line].Centre(), 254 + 200 * (line / 5) + 20 * (line % 5), 1) << line;
        EXPECT_NEAR(page.lines[line].firstColumn, 254, 1) << line;
        EXPECT_NEAR(page.lines[line].lastColumn, 1845, 1) << line;
    }
}

// A calibration that cannot be kept is reported naming the file, and is in force all the same.
TEST_F(ScreenCalibrationTest, AFailedSaveIsReportedAndTheCorrectionKept) {
    Folder.Write("config/korvel", "a file where the configuration folder should be");
    StartProgram();
    ASSERT_TRUE(Calibrate("102"));
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_TRUE(
        Messages.calls[0].text.starts_with("The screen's calibration could not be saved to \"" +
                                           Folder.Path() + "config/korvel/korvel.ini\""))
        << Messages.calls[0].text;
    const std::vector<RuledLine> lines = FindRuledLines(Client().Widget()->grab().toImage());
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines[0].top, 25.4 * kTruePixelsPerMm * 100 / 102, 1.0);
}

TEST_F(ScreenCalibrationTest, HelpOpensItsTopicAndCancelKeepsEverything) {
    Start("");
    EXPECT_TRUE(InDialog("Calibrate Screen", CM_CALIBRATESCREEN, [](QDialog& dialog) {
        Retype(dialog, IDC_MEASURED_LENGTH, "90");
        Click(dialog, IDHELP);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    ASSERT_FALSE(Help.calls.empty());
    EXPECT_EQ(Help.calls[0].command, HELP_KEY);
    EXPECT_EQ(Help.calls[0].keyword, "calibrate screen");
    EXPECT_EQ(Help.calls.back().command, HELP_QUIT);
    EXPECT_EQ(SettingsText(), "[Defaults]\nNumberStaves=3\n");
    ExpectPreviewAt(kTruePixelsPerMm);
}

}  // namespace
