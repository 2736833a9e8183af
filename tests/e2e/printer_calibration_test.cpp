// Settings > Calibrate printer on a real print queue that scales and shifts every page it is
// given, as a driver's "fit to page" does: the calibration page printed there measures off by
// the queue's own amounts; the four lengths typed in by keys make every later job on that queue
// measure true, and that queue's alone. Pages are measured by rendering them with poppler at
// 2540 dots per inch, a pixel a hundredth of a millimetre.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "e2e/cups_environment.h"
#include "resources/ids.h"
#include "support/cups_server.h"
#include "support/dialog_input.h"
#include "support/export_process.h"
#include "support/main_window_fixture.h"
#include "support/print_dialogs.h"
#include "support/temp_folder.h"

namespace {

constexpr char kScalingQueue[] = "korvelscaling";

// What the queue does to a page, in the PDF's own terms (points, y upward from the bottom edge):
// 97 % about the bottom left corner, then 1.5 mm right and 7.482 mm up. On its Letter sheet,
// 279.4 mm high, a point x mm from the left edge and y mm from the top edge comes out at
// 0.97 x + 1.5 and 0.97 y + 0.9 (0.03 * 279.4 - 7.482).
constexpr double kQueueScale = 0.97;
constexpr double kQueueShiftAcross = 1.5;
constexpr double kQueueShiftDown = 0.9;
constexpr char kScalingFilter[] = R"(#!/usr/bin/perl
# Puts a matrix in front of the first content stream of the PDF it is given, and moves the
# lengths and offsets that follow it along.
use strict;
use warnings;
local $/;
my $in;
if (@ARGV >= 6) { open(my $file, '<:raw', $ARGV[5]) or die "$ARGV[5]: $!"; $in = <$file>; }
else { binmode STDIN; $in = <STDIN>; }
my $points = 72 / 25.4;
my $matrix = sprintf("%.6f 0 0 %.6f %.6f %.6f cm\n", 0.97, 0.97, 1.5 * $points, 7.482 * $points);
my $start = index($in, "stream\nq\n");
die "no content stream" if $start < 0;
$start += length("stream\nq\n");
my $grow = length($matrix);
substr($in, $start, 0) = $matrix;
$in =~ s{/Length (\d+)(>>\nstream\nq\n\Q$matrix\E)}{"/Length " . ($1 + $grow) . $2}e;
my $table = rindex($in, "xref\n");
my $tail = substr($in, $table);
$tail =~ s{^(\d{10}) 00000 n}{sprintf("%010d 00000 n", $1 > $start ? $1 + $grow : $1)}gme;
$tail =~ s{startxref\n(\d+)}{"startxref\n" . ($1 + $grow)}e;
substr($in, $table) = $tail;
binmode STDOUT;
print $in;
)";

// The Letter sheet the queue prints on, and the design printed: twelve staves of the default
// design, from 25.4 mm under the top edge, each line from 25.4 mm to 190.5 mm across.
constexpr double kSheetWidth = 215.9;
constexpr char kDesign[] = "[Defaults]\nNumberStaves=12\n";
constexpr double kFirstLine = 25.4;
constexpr double kLastLine = 25.4 + 11 * 20 + 8;
constexpr double kLineStart = 25.4;
constexpr double kLineEnd = kSheetWidth - 25.4;

constexpr double kPixelsPerMm = 100;

// The part of page 1 of `pdf` from `left`, `top`, `width` by `height` mm, in grey at 2540 dots
// per inch; null when poppler cannot render it.
QImage RenderFine(const std::string& pdf, double left, double top, double width, double height) {
    const auto pixels = [](double mm) { return QString::number(std::lround(mm * kPixelsPerMm)); };
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("2540"), QStringLiteral("-gray"),
                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QStringLiteral("1"), QStringLiteral("-x"), pixels(left), QStringLiteral("-y"),
                   pixels(top), QStringLiteral("-W"), pixels(width), QStringLiteral("-H"),
                   pixels(height), QString::fromStdString(pdf)});
    if (!process.waitForFinished(kProcessWait) || process.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(process.readAllStandardOutput(), "PGM");
}

// Where a stroke crossing the window (`left`, `top`, `width` by `height` mm) lies: the middle of
// its ink, across (a line running down) or down (a line running across), in mm from the sheet's
// edge; NaN when the window holds no ink.
double StrokeMiddle(const std::string& pdf, bool across, double left, double top, double width,
                    double height) {
    const QImage image = RenderFine(pdf, left, top, width, height);
    double ink = 0;
    double moment = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double dark = 255 - qGray(image.pixel(x, y));
            ink += dark;
            moment += dark * (across ? x + 0.5 : y + 0.5);
        }
    }
    return ink > 0 ? (across ? left : top) + moment / ink / kPixelsPerMm : std::nan("");
}

// Where a line running across ends inside the window: its ink's length over that of a column it
// covers wholly, from the window's right edge for its start (`start`) or from its left edge.
double LineEnd(const std::string& pdf, bool start, double left, double top, double width,
               double height) {
    const QImage image = RenderFine(pdf, left, top, width, height);
    double covered = 0;
    double fullest = 0;
    std::vector<double> columns(static_cast<std::size_t>(std::max(image.width(), 0)), 0);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            columns[static_cast<std::size_t>(x)] += 255 - qGray(image.pixel(x, y));
        }
        fullest = std::max(fullest, columns[static_cast<std::size_t>(x)]);
    }
    if (fullest <= 0) {
        return std::nan("");
    }
    for (const double column : columns) {
        covered += column / fullest;
    }
    return (start ? left + width - covered / kPixelsPerMm : left + covered / kPixelsPerMm);
}

// The four figures of the design page that show its scale and place, in mm from the sheet's
// edges, each looked for around where `place` puts the line drawn at `mm` down or across.
struct PageFigures {
    double firstLine = 0;
    double lastLine = 0;
    double lineStart = 0;
    double lineEnd = 0;
};

using Place = std::function<double(double)>;
PageFigures MeasureDesignPage(const std::string& pdf, const Place& across, const Place& down) {
    PageFigures figures;
    figures.firstLine = StrokeMiddle(pdf, false, 100, down(kFirstLine) - 0.6, 1, 1.2);
    figures.lastLine = StrokeMiddle(pdf, false, 100, down(kLastLine) - 0.6, 1, 1.2);
    figures.lineStart = LineEnd(pdf, true, across(kLineStart) - 1, down(kFirstLine) - 0.5, 2, 1.0);
    figures.lineEnd = LineEnd(pdf, false, across(kLineEnd) - 1, down(kFirstLine) - 0.5, 2, 1.0);
    return figures;
}

// Where the design's figures lie when a point drawn at mm comes out at `across(mm)` and
// `down(mm)`.
PageFigures Placed(const Place& across, const Place& down) {
    return {down(kFirstLine), down(kLastLine), across(kLineStart), across(kLineEnd)};
}

// Each figure within 0.05 mm of where it should be.
void ExpectFigures(const PageFigures& found, const PageFigures& expected) {
    EXPECT_NEAR(found.firstLine, expected.firstLine, 0.05) << "the first line";
    EXPECT_NEAR(found.lastLine, expected.lastLine, 0.05) << "the last line";
    EXPECT_NEAR(found.lineStart, expected.lineStart, 0.05) << "the lines' start";
    EXPECT_NEAR(found.lineEnd, expected.lineEnd, 0.05) << "the lines' end";
}

double AsPrinted(double mm, double shift) {
    return kQueueScale * mm + shift;
}

class PrinterCalibrationTest : public MainWindowTest {
  protected:
    void SetUp() override {
        ASSERT_NE(CupsEnvironment::Server, nullptr);
        ASSERT_TRUE(Cups().Running())
            << "the private print system is not running: " << Cups().Error();
        ASSERT_TRUE(Cups().AddFilteredQueue(kScalingQueue, kScalingFilter)) << Cups().Error();
        ASSERT_TRUE(Cups().Command("lpadmin", {"-d", kScalingQueue})) << Cups().Error();
        QFile::remove(QString::fromStdString(Cups().OutputFileOf(kScalingQueue)));
    }

    // The program on the scaling queue, the system's default, with `settings` beside it (none
    // when null: the file is then the configuration folder's).
    void Start(const char* settings = kDesign) {
        if (settings != nullptr) {
            Folder.Write("program/korvel.ini", settings);
        }
        StartProgram();
        ASSERT_TRUE(WaitFor([this] { return Client().GetPrinter().SetupKnown(); }))
            << "the print system's answer about the default printer never came";
        ASSERT_EQ(Client().GetPrinter().DeviceName(), kScalingQueue);
    }

    void TearDown() override {
        MainWindowTest::TearDown();
        Cups().RemoveQueue(kScalingQueue);
        Cups().AddQueue();
    }

    static CupsServer& Cups() { return *CupsEnvironment::Server; }

    // File > Print on the queue; its PDF.
    std::string PrintDesign() {
        const std::size_t before = Cups().CompletedJobs().size();
        PrintDialogSeen seen;
        WhenPrintDialogShown(&seen, PrintOk());
        ChooseMenuItem(CM_PRINT);
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(Cups().WaitForJobs(before + 1)) << "the job never finished";
        return Cups().OutputFileOf(kScalingQueue);
    }

    // Settings > Calibrate printer: the page printed on the queue, then `steps` in the Calibrate
    // Printer dialog; whether the dialog closed.
    bool Calibrate(const std::function<void(QDialog&)>& steps) {
        PrintDialogSeen seen;
        WhenPrintDialogShown(&seen, PrintOk());
        const bool closed = InDialog("Calibrate Printer", CM_CALIBRATEPRINTER, steps);
        EXPECT_TRUE(seen.shown);
        return closed;
    }

    // The four lengths typed as a user types them, then Enter.
    static void Type(QDialog& dialog, const std::array<QString, 4>& lengths) {
        Retype(dialog, IDC_PRINTER_ACROSS, lengths[0]);
        Retype(dialog, IDC_PRINTER_DOWN, lengths[1]);
        Retype(dialog, IDC_PRINTER_LEFT, lengths[2]);
        Retype(dialog, IDC_PRINTER_TOP, lengths[3]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

QString Hundredths(double mm) {
    return QString::number(mm, 'f', 2);
}

// The whole round: measured off, calibrated by keys, measured true; the PDF file printer and
// korvel-export unchanged by it; Print Setup says so; Reset gives the queue's own pages back.
TEST_F(PrinterCalibrationTest, ACalibratedQueuePrintsTrue) {
    Start();
    const QImage previewBefore = Client().Widget()->grab().toImage();
    // The reference: the same design as korvel-export writes it, before any calibration.
    const std::string exported = Folder.Path() + "exported.pdf";
    const ExportResult before =
        RunProgram({"--paper", "Letter", "--settings", ProgramFolder() + "korvel.ini", exported});
    ASSERT_EQ(before.status, 0) << before.err;
    const auto same = [](double mm) { return mm; };
    const PageFigures truth = MeasureDesignPage(exported, same, same);
    ExpectFigures(truth, Placed(same, same));

    // Uncalibrated, the queue's page is 97 % and off by its shifts.
    const auto printedAcross = [](double mm) { return AsPrinted(mm, kQueueShiftAcross); };
    const auto printedDown = [](double mm) { return AsPrinted(mm, kQueueShiftDown); };
    const PageFigures off = MeasureDesignPage(PrintDesign(), printedAcross, printedDown);
    ExpectFigures(off, Placed(printedAcross, printedDown));

    // The calibration page as it comes out of the queue, measured as a user lays a ruler on it:
    // from the ruler's 0 to its last tick, and from each paper edge to its mark. On Letter the
    // rulers start 32 mm in; the across one runs 40 mm under the top edge, the down one from
    // 55 mm; the left mark is 139.7 mm down, the top one 107.95 mm across.
    std::array<QString, 4> typed;
    const std::size_t jobsBefore = Cups().CompletedJobs().size();
    const bool closed = Calibrate([&](QDialog& dialog) {
        ASSERT_TRUE(Cups().WaitForJobs(jobsBefore + 1)) << "the calibration page never came";
        const std::string page = Cups().OutputFileOf(kScalingQueue);
        const double tickBand = printedDown(44) - 0.5;
        const double across0 = StrokeMiddle(page, true, printedAcross(32) - 1, tickBand, 2, 1);
        const double across15 = StrokeMiddle(page, true, printedAcross(182) - 1, tickBand, 2, 1);
        const double downBand = printedAcross(36.3) - 0.5;
        const double down0 = StrokeMiddle(page, false, downBand, printedDown(55) - 1, 1, 2);
        const double down20 = StrokeMiddle(page, false, downBand, printedDown(255) - 1, 1, 2);
        const double left =
            StrokeMiddle(page, true, printedAcross(20) - 1.5, printedDown(139.7) - 2, 3, 1);
        const double top =
            StrokeMiddle(page, false, printedAcross(107.95) - 2, printedDown(20) - 1.5, 1, 3);
        EXPECT_NEAR(across15 - across0, 150 * kQueueScale, 0.02);
        EXPECT_NEAR(down20 - down0, 200 * kQueueScale, 0.02);
        EXPECT_NEAR(left, printedAcross(20), 0.02);
        EXPECT_NEAR(top, printedDown(20), 0.02);
        typed = {Hundredths(across15 - across0), Hundredths(down20 - down0), Hundredths(left),
                 Hundredths(top)};
        Type(dialog, typed);
    });
    ASSERT_TRUE(closed) << "the lengths " << typed[0].toStdString() << ", "
                        << typed[1].toStdString() << ", " << typed[2].toStdString() << ", "
                        << typed[3].toStdString() << " were refused";
    EXPECT_TRUE(Messages.calls.empty());
    EXPECT_EQ(SettingsText(), std::string(kDesign) + "\n[Printer Correction]\n" + kScalingQueue +
                                  "=0.970000 0.970000 1.500 0.900\n");

    // Calibrated, the queue's page measures true.
    const PageFigures corrected = MeasureDesignPage(PrintDesign(), same, same);
    ExpectFigures(corrected, truth);

    // Print Setup says the queue has a correction, and another queue and the PDF file printer
    // none.
    SetupDialogSeen setup;
    WhenPrintSetupShown(&setup, SetupCancel());
    ChooseMenuItem(CM_PRINTSETUP);
    EXPECT_EQ(setup.correction, "Pages are corrected by this printer's calibration.");
    for (const char* other : {CupsServer::kQueue, "PDF file"}) {
        SCOPED_TRACE(other);
        SetupDialogSeen otherSetup;
        SetupDialogAnswer choice = SetupCancel();
        choice.printer = QString::fromLatin1(other);
        WhenPrintSetupShown(&otherSetup, choice);
        ChooseMenuItem(CM_PRINTSETUP);
        EXPECT_EQ(otherSetup.correction, "");
    }

    // The PDF file printer and korvel-export give the very bytes they gave before.
    const std::string file = Folder.Path() + "printed.pdf";
    PrintDialogSeen toFileSeen;
    WhenPrintDialogShown(&toFileSeen, PrintOkToFile(QString::fromStdString(file)));
    ChooseMenuItem(CM_PRINT);
    ASSERT_TRUE(toFileSeen.shown);
    const std::string exportedAgain = Folder.Path() + "exported-again.pdf";
    const ExportResult after = RunProgram(
        {"--paper", "Letter", "--settings", ProgramFolder() + "korvel.ini", exportedAgain});
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_TRUE(TempFolder::Read(exportedAgain) == TempFolder::Read(exported));
    EXPECT_TRUE(TempFolder::Read(file) == TempFolder::Read(exported));
    // Nor is the preview drawn otherwise.
    EXPECT_TRUE(Client().Widget()->grab().toImage() == previewBefore);
}

// A correction kept from before is used from the start, the queue's name in any case, as the
// print system takes it; one kept for another queue is not.
TEST_F(PrinterCalibrationTest, AKeptCorrectionIsUsedFromTheStart) {
    const struct {
        const char* kept;
        bool corrected;
    } rows[] = {
        {"[Printer Correction]\nKorvelScaling=0.970000 0.970000 1.500 0.900\n", true},
        {"[Printer Correction]\nkorveltest=0.970000 0.970000 1.500 0.900\n", false},
        // Beyond what a printer needs: not trusted.
        {"[Printer Correction]\nkorvelscaling=0.800000 0.970000 1.500 0.900\n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kept);
        App.reset();
        Start((std::string(kDesign) + row.kept).c_str());
        const double shiftDown = row.corrected ? 0 : kQueueShiftDown;
        const double scale = row.corrected ? 1 : kQueueScale;
        const auto down = [&](double mm) { return scale * mm + shiftDown; };
        const auto across = [&](double mm) {
            return row.corrected ? mm : AsPrinted(mm, kQueueShiftAcross);
        };
        const PageFigures figures = MeasureDesignPage(PrintDesign(), across, down);
        ExpectFigures(figures, Placed(across, down));
    }
}

// Reset takes the correction away: the key leaves the file and the queue's pages are its own
// again, at once.
TEST_F(PrinterCalibrationTest, ResetRemovesTheCorrection) {
    Start();
    ASSERT_TRUE(Calibrate([](QDialog& dialog) { Type(dialog, {"145.5", "194", "20.9", "20.3"}); }));
    ASSERT_NE(SettingsText().find("[Printer Correction]\nkorvelscaling="), std::string::npos);
    ASSERT_TRUE(Calibrate([](QDialog& dialog) { Click(dialog, IDC_PRINTER_RESET); }));
    EXPECT_EQ(SettingsText(), std::string(kDesign) + "\n[Printer Correction]\n");
    const auto printedDown = [](double mm) { return AsPrinted(mm, kQueueShiftDown); };
    const auto printedAcross = [](double mm) { return AsPrinted(mm, kQueueShiftAcross); };
    const PageFigures off = MeasureDesignPage(PrintDesign(), printedAcross, printedDown);
    ExpectFigures(off, Placed(printedAcross, printedDown));
    EXPECT_TRUE(Messages.calls.empty());
}

// Lengths that would mean a printer further off than any is refused with a message that says
// what they mean; the dialog stays open and nothing is written.
TEST_F(PrinterCalibrationTest, ImplausibleLengthsAreRefused) {
    const struct {
        std::array<QString, 4> typed;
        const char* meaning;
    } rows[] = {
        {{"120", "200", "20", "20"},
         "80.0 % across and 100.0 % down and shifts them by 4 mm "
         "across and 0 mm down"},
        {{"150", "230", "20", "20"},
         "100.0 % across and 115.0 % down and shifts them by 0 mm "
         "across and -3 mm down"},
        {{"150", "200", "31", "20"},
         "100.0 % across and 100.0 % down and shifts them by 11 mm "
         "across and 0 mm down"},
        {{"150", "200", "20", "9.5"},
         "100.0 % across and 100.0 % down and shifts them by 0 mm "
         "across and -10.5 mm down"},
    };
    Start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed[0].toStdString() + " " + row.typed[1].toStdString() + " " +
                     row.typed[2].toStdString() + " " + row.typed[3].toStdString());
        Messages.calls.clear();
        EXPECT_FALSE(Calibrate([&](QDialog& dialog) { Type(dialog, row.typed); }));
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].caption, "Korvel");
        EXPECT_EQ(Messages.calls[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(Messages.calls[0].text,
                  std::string("These lengths would mean a printer that scales its pages by ") +
                      row.meaning +
                      ". Korvel corrects 90 % to 110 % and up to 10 mm: measure the page again.");
        EXPECT_EQ(SettingsText(), kDesign);
    }
}

// Help opens the dialog's topic; Cancel keeps the correction as it was, and so does a queue's
// page measured true.
TEST_F(PrinterCalibrationTest, HelpOpensItsTopicAndCancelKeepsEverything) {
    Start();
    EXPECT_TRUE(Calibrate([](QDialog& dialog) {
        Retype(dialog, IDC_PRINTER_ACROSS, "145.5");
        Click(dialog, IDHELP);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    ASSERT_FALSE(Help.calls.empty());
    EXPECT_EQ(Help.calls[0].command, HELP_KEY);
    EXPECT_EQ(Help.calls[0].keyword, "calibrate printer");
    EXPECT_EQ(Help.calls.back().command, HELP_QUIT);
    EXPECT_EQ(SettingsText(), kDesign);
    EXPECT_TRUE(Messages.calls.empty());
}

// A correction that cannot be kept is reported naming the file, and is in force all the same
// for this run.
TEST_F(PrinterCalibrationTest, AFailedSaveIsReportedAndTheCorrectionUsed) {
    Folder.Write("config/korvel", "a file where the configuration folder should be");
    Start(nullptr);
    ASSERT_TRUE(Calibrate([](QDialog& dialog) { Type(dialog, {"145.5", "194", "20.9", "20.3"}); }));
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_TRUE(
        Messages.calls[0].text.starts_with("The printer's correction could not be saved to \"" +
                                           Folder.Path() + "config/korvel/korvel.ini\""))
        << Messages.calls[0].text;
    const PageFigures figures = MeasureDesignPage(
        PrintDesign(), [](double mm) { return mm; }, [](double mm) { return mm; });
    // The default design starts 25.4 mm down too.
    EXPECT_NEAR(figures.firstLine, kFirstLine, 0.05);
}

}  // namespace
