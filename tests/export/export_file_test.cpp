// The files korvel-export writes, read back: a PDF rendered by poppler and a PNG image at 0.1 mm
// a pixel with their lines where the design puts them, an SVG drawing's size and line elements,
// twenty pages, standard output, the settings it reads and the files it refuses to leave half
// written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "export/export_run.h"
#include "platform/ui/application.h"
#include "resources/program_paths.h"
#include "resources/resources.h"
#include "support/default_design_lines.h"
#include "support/export_process.h"
#include "support/file_size_limit.h"
#include "support/no_print_server.h"
#include "support/page_file_checks.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

struct PageCase {
    const char* name;
    std::vector<std::string> options;
    std::string design;  // lines of the settings file's "Defaults" section
    int sheetWidth;      // in tenths of a millimetre
    int sheetHeight;
    std::vector<int> rows;
    int firstColumn;
    int lastColumn;
    int thickness;
    bool belowMargin = false;  // warned of lines below the bottom margin
};

const std::vector<PageCase>& PageCases() {
    static const std::vector<PageCase> cases = {
        {"default design on A4", {"--paper", "A4"}, "", 2100, 2970, DefaultRows(2), 254, 1845, 2},
        {"Letter", {"--paper", "Letter"}, "", 2159, 2794, DefaultRows(2), 254, 1904, 2},
        {"A4 landscape",
         {"--paper", "a4", "--landscape"},
         "",
         2970,
         2100,
         DefaultRows(2),
         254,
         2715,
         2},
        {"thick lines",
         {"--paper", "A4", "--line-width", "0.5mm"},
         "",
         2100,
         2970,
         DefaultRows(2),
         254,
         1845,
         5},
        // 271.6 mm is the bottom limit: the thirteenth stave keeps its four upper lines.
        {"last stave clipped",
         {"--paper", "A4", "--staves", "13"},
         "",
         2100,
         2970,
         DefaultRows(13, 4),
         254,
         1845,
         2,
         true},
        {"stored design of its own",
         {"--paper", "210mm x 297mm"},
         "Margins=10000 20000 50000 30000\nBetweenLines=3000\nBetweenStaves=30000\n"
         "AddStaffWidth=1\n",
         2100,
         2970,
         {500, 530, 560, 590, 620, 920, 950, 980, 1010, 1040},
         100,
         1899,
         2},
        {"options over the stored design",
         {"--paper", "210mm x 297mm", "--unit", "cm", "--margins", "1,2,5,3", "--between-lines",
          "0.3", "--between-staves", "3", "--from-bottom-to-top"},
         "Margins=1 1 1 1\nNumberStaves=2\n",
         2100,
         2970,
         {500, 530, 560, 590, 620, 920, 950, 980, 1010, 1040},
         100,
         1899,
         2},
        // 25 mm from stave to stave: 37 mm from top line to top line.
        {"decimal commas",
         {"--paper", "210,0mm x 297mm", "--unit", "cm", "--margins", "1,5;2;5;3,0",
          "--between-lines", "0,3", "--between-staves", "2,5", "--from-bottom-to-top"},
         "",
         2100,
         2970,
         {500, 530, 560, 590, 620, 870, 900, 930, 960, 990},
         150,
         1899,
         2},
    };
    return cases;
}

class ExportFileTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return Folder.Path() + name; }
    std::string Settings(const std::string& design) const {
        return Folder.Write("settings/korvel.ini", "[Defaults]\n" + design);
    }
    ExportResult Export(const PageCase& row, const std::string& output,
                        std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments = row.options;
        arguments.insert(arguments.end(), {"--settings", Settings(row.design)});
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.push_back(output);
        return RunProgram(arguments);
    }
    static void ExpectLines(const std::vector<RuledLine>& lines, const PageCase& row) {
        ASSERT_EQ(lines.size(), row.rows.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].Centre(), row.rows[i], 1) << "line " << i;
            EXPECT_NEAR(lines[i].firstColumn, row.firstColumn, 1) << "line " << i;
            EXPECT_NEAR(lines[i].lastColumn, row.lastColumn, 1) << "line " << i;
            EXPECT_NEAR(lines[i].Thickness(), row.thickness, 1) << "line " << i;
        }
    }

    TempFolder Folder;
};

TEST_F(ExportFileTest, PdfLinesLieWhereTheDesignPutsThem) {
    for (const PageCase& row : PageCases()) {
        SCOPED_TRACE(row.name);
        const ExportResult run = Export(row, Path("page.pdf"));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.empty(), !row.belowMargin) << run.err;
        ASSERT_EQ(PdfPageCount(Path("page.pdf")), 1);
        EXPECT_EQ(PdfTitle(Path("page.pdf")), "Korvel manuscript paper");
        const RenderedPage page = ReadPdfPage(Path("page.pdf"));
        EXPECT_NEAR(page.width, row.sheetWidth, 1);
        EXPECT_NEAR(page.height, row.sheetHeight, 1);
        ExpectLines(page.lines, row);
    }
}

// The page box is the sheet to a thousandth of a point, so the lines keep their places measured
// from the right and bottom edges too: rendered at 0.01 mm a pixel, the right end and the centre
// of the lowest line, against the sheet's right margin and its bottom edge.
TEST_F(ExportFileTest, PdfPageBoxIsTheSheetAndLinesKeepTheirPlacesFromEveryEdge) {
    const struct {
        const char* paper;
        double widthPoints;
        double heightPoints;
        int width;  // hundredths of a millimetre
        int height;
    } rows[] = {
        {"A4", 595.276, 841.890, 21000, 29700},
        {"A5", 419.528, 595.276, 14800, 21000},
        {"B5", 498.898, 708.661, 17600, 25000},
        {"Letter", 612, 792, 21590, 27940},
        {"123.45mm x 234.56mm", 349.937, 664.894, 12345, 23456},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.paper);
        const ExportResult run =
            RunProgram({"--paper", row.paper, "--staves", "13", Path("page.pdf")});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(QpdfProblems(Path("page.pdf")), "");
        double width = 0;
        double height = 0;
        ASSERT_EQ(std::sscanf(PdfPageSize(Path("page.pdf")).c_str(), "%lf x %lf", &width, &height),
                  2);
        EXPECT_NEAR(width, row.widthPoints, 0.001);
        EXPECT_NEAR(height, row.heightPoints, 0.001);
        // The lowest line drawn: above the bottom limit, one inch over the bottom edge.
        int lowest = 0;
        for (int stave = 0; stave < 13; ++stave) {
            for (int line = 0; line < 5; ++line) {
                const int y = 2540 + 2000 * stave + 200 * line;
                lowest = y < row.height - 2540 ? y : lowest;
            }
        }
        const int rightEnd = row.width - 2540;
        const std::vector<RuledLine> lines =
            FineLines(Path("page.pdf"), rightEnd - 400, lowest - 100, 500, 200);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(row.width - (rightEnd - 400 + lines[0].lastColumn + 1), 2540, 1)
            << "right margin";
        EXPECT_NEAR(row.height - (lowest - 100 + lines[0].Centre()), row.height - lowest, 1)
            << "from the bottom edge";
        EXPECT_NEAR(lines[0].Thickness(), 15, 1);
    }
}

// Every page shows the one content stream, so a page adds only its small page object.
TEST_F(ExportFileTest, AThousandPagesShareOneContentStream) {
    const auto sizeOf = [this](int pages) {
        const std::string name = Path(std::to_string(pages) + ".pdf");
        EXPECT_EQ(RunProgram({"--paper", "A4", "--pages", std::to_string(pages), name}).status, 0);
        return static_cast<long>(TempFolder::Read(name).size());
    };
    const long one = sizeOf(1);
    const long thousand = sizeOf(1000);
    EXPECT_LT(thousand - one, 999 * 100) << "under 100 bytes a page";
    const std::string pdf = Path("1000.pdf");
    EXPECT_EQ(QpdfProblems(pdf), "");
    const std::vector<std::string> contents = PdfPageContents(pdf);
    ASSERT_EQ(contents.size(), 1000u);
    EXPECT_EQ(std::count(contents.begin(), contents.end(), contents.front()), 1000);
    EXPECT_EQ(ReadPdfPage(pdf, 1000).lines.size(), 10u);
}

TEST_F(ExportFileTest, PngLinesLieWhereTheDesignPutsThemAtItsResolution) {
    for (const PageCase& row : PageCases()) {
        SCOPED_TRACE(row.name);
        const ExportResult run = Export(row, Path("page.png"), {"--dpi", "254"});
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image(QString::fromStdString(Path("page.png")));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), row.sheetWidth);
        EXPECT_EQ(image.height(), row.sheetHeight);
        EXPECT_EQ(image.dotsPerMeterX(), 10000);  // 254 dots per inch
        EXPECT_EQ(image.dotsPerMeterY(), 10000);
        ExpectLines(FindRuledLines(image), row);
    }
}

// Anti-aliased by exact coverage: summed down a column, every line of the page has the same
// weight, its width in pixels, wherever it falls on the pixel grid.
TEST_F(ExportFileTest, PngLinesAreAllOfOneWeight) {
    const struct {
        const char* dpi;
        const char* lineWidth;
        double pixels;  // the line's width in pixels
    } rows[] = {
        {"300", "0.15mm", 0.15 / 25.4 * 300}, {"254", "0.15mm", 1.5},
        {"600", "0.15mm", 0.15 / 25.4 * 600}, {"97", "0.3mm", 0.3 / 25.4 * 97},
        {"300", "0.05mm", 0.05 / 25.4 * 300},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.dpi) + " dpi, " + row.lineWidth);
        const ExportResult run = RunProgram({"--paper", "A4", "--staves", "13", "--line-width",
                                             row.lineWidth, "--dpi", row.dpi, Path("page.png")});
        ASSERT_EQ(run.status, 0) << run.err;
        QImageReader::setAllocationLimit(0);  // 600 dots per inch is past Qt's usual limit
        const QImage image = QImage(QString::fromStdString(Path("page.png")))
                                 .convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(image.isNull());
        std::vector<int> weights;  // each line's darkness summed down the middle column
        bool inLine = false;
        for (int y = 0; y < image.height(); ++y) {
            const int dark = 255 - image.constScanLine(y)[image.width() / 2];
            if (dark > 0 && !inLine) {
                weights.push_back(0);
            }
            if (dark > 0) {
                weights.back() += dark;
            }
            inLine = dark > 0;
        }
        ASSERT_EQ(weights.size(), 64u);
        for (const int weight : weights) {
            EXPECT_NEAR(weight, row.pixels * 255, 3);
        }
    }
}

// The image is drawn a band at a time and encoded row by row: at 1200 dots per inch an A4 page
// is 139 million pixels, yet the program takes no more memory than for a small image.
TEST_F(ExportFileTest, PngMemoryDoesNotGrowWithTheImage) {
    const long small =
        PeakMemory({ExportProgram(), "--paper", "A4", "--dpi", "100", Path("small.png")});
    const long large =
        PeakMemory({ExportProgram(), "--paper", "A4", "--dpi", "1200", Path("large.png")});
    ASSERT_GT(small, 0);
    ASSERT_GT(large, 0);
    EXPECT_LT(large - small, 32 * 1024) << "kilobytes more for the large image";
    // Read from the file's header: the image is too large for Qt's reader.
    const std::string png = TempFolder::Read(Path("large.png"));
    const auto number = [&png](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4 && i < png.size(); ++i) {
            value = (value << 8) | static_cast<unsigned char>(png[i]);
        }
        return value;
    };
    ASSERT_EQ(png.compare(12, 4, "IHDR"), 0);
    EXPECT_EQ(number(16), 9921u);
    EXPECT_EQ(number(20), 14031u);
    const std::size_t physical = png.find("pHYs");
    ASSERT_NE(physical, std::string::npos);
    EXPECT_EQ(number(physical + 4), 47244u);  // dots per metre, across
    EXPECT_EQ(number(physical + 8), 47244u);  // and down
}

TEST_F(ExportFileTest, PngIsThreeHundredDotsPerInchUnlessTold) {
    const ExportResult run = RunProgram({"--paper", "A4", Path("page.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(Path("page.png")));
    EXPECT_EQ(image.width(), 2480);  // 210 mm at 300 dots per inch
    EXPECT_EQ(image.height(), 3508);
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
    EXPECT_EQ(FindRuledLines(image).size(), 10u);
}

// One element a line, at hundredths of a millimetre down from the top edge, in a drawing as wide
// and high as the sheet; valid SVG 1.1, with nothing negative in it.
TEST_F(ExportFileTest, SvgHasTheSheetsSizeAndOneElementPerLine) {
    const struct {
        std::vector<std::string> options;
        const char* width;
        const char* height;
        const char* viewBox;
        std::vector<int> tops;  // hundredths of a millimetre, top first
        int xStart;
        int xEnd;
        const char* strokeWidth;
    } rows[] = {
        {{"--paper", "A4"},
         "210mm",
         "297mm",
         "0 0 21000 29700",
         {2540, 2740, 2940, 3140, 3340, 4540, 4740, 4940, 5140, 5340},
         2540,
         18460,
         "15"},
        {{"--paper", "Letter", "--landscape", "--staves", "1", "--line-width", "0.3mm"},
         "279.4mm",
         "215.9mm",
         "0 0 27940 21590",
         {2540, 2740, 2940, 3140, 3340},
         2540,
         25400,
         "30"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> arguments = row.options;
        arguments.push_back(Path("page.svg"));
        const ExportResult run = RunProgram(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const QString svg = QString::fromUtf8(TempFolder::Read(Path("page.svg")).c_str());
        EXPECT_TRUE(svg.contains(QStringLiteral("width=\"%1\" height=\"%2\" viewBox=\"%3\"")
                                     .arg(QLatin1String(row.width), QLatin1String(row.height),
                                          QLatin1String(row.viewBox))))
            << svg.left(300).toStdString();
        EXPECT_FALSE(svg.contains(QStringLiteral("transform"))) << "drawn with y downward";
        EXPECT_FALSE(svg.contains(QRegularExpression(QStringLiteral("[\"(, ]-\\d"))))
            << "no negative size or place";
        const QRegularExpression line(
            QStringLiteral("^<path d=\"M(\\d+),(\\d+)L(\\d+),(\\d+)\" stroke=\"#000000\" "
                           "stroke-width=\"(\\d+)\"/>$"),
            QRegularExpression::MultilineOption);
        std::vector<int> tops;
        for (auto match = line.globalMatch(svg); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            EXPECT_EQ(found.captured(1).toInt(), row.xStart);
            EXPECT_EQ(found.captured(3).toInt(), row.xEnd);
            EXPECT_EQ(found.captured(2), found.captured(4));
            EXPECT_EQ(found.captured(5), QLatin1String(row.strokeWidth));
            tops.push_back(found.captured(2).toInt());
        }
        EXPECT_EQ(tops, row.tops);
        EXPECT_EQ(svg.count(QStringLiteral("<path")), static_cast<int>(row.tops.size()));
        EXPECT_EQ(SvgProblems(Path("page.svg")), "");
    }
}

// Drawn by another program's renderer, the lines lie where the design puts them.
TEST_F(ExportFileTest, SvgRenderedLinesLieWhereTheDesignPutsThem) {
    for (const PageCase& row : PageCases()) {
        SCOPED_TRACE(row.name);
        const ExportResult run = Export(row, Path("page.svg"));
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image = RenderSvg(Path("page.svg"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), row.sheetWidth);
        EXPECT_EQ(image.height(), row.sheetHeight);
        ExpectLines(FindRuledLines(image), row);
    }
}

TEST_F(ExportFileTest, TwentyPagesAreTwentyAlikePages) {
    const ExportResult run = RunProgram({"--paper", "A4", "--pages", "20", Path("pages.pdf")});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(PdfPageCount(Path("pages.pdf")), 20);
    for (int page : {1, 7, 20}) {
        SCOPED_TRACE(page);
        ExpectLines(ReadPdfPage(Path("pages.pdf"), page).lines, PageCases().front());
    }
}

TEST_F(ExportFileTest, StandardOutputTakesTheWholeFile) {
    const ExportResult run = RunProgram({"--paper", "A4", "--format", "png", "--dpi", "254", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    QImage image;
    ASSERT_TRUE(image.loadFromData(run.out, "PNG"));
    ExpectLines(FindRuledLines(image), PageCases().front());
    EXPECT_TRUE(QDir(QString::fromStdString(Folder.Path())).entryList(QDir::Files).isEmpty());
}

// The settings file is found as the desktop program finds it: beside the program first, else
// in the configuration folder; without one, the stored defaults.
TEST_F(ExportFileTest, ReadsTheDesktopProgramsSettingsFile) {
    const std::string program = Path("program/korvel-export");
    QDir().mkpath(QString::fromStdString(Path("program")));
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(ExportProgram()), QString::fromStdString(program)));
    const auto linesOf = [&](const std::string& which) {
        const ExportResult run = RunProgram({"--paper", "A4", Path("page.pdf")}, {}, which);
        EXPECT_EQ(run.status, 0) << run.err;
        return ReadPdfPage(Path("page.pdf")).lines.size();
    };
    EXPECT_EQ(linesOf(program), 10u);
    Folder.Write(Folder.ConfigFolder() + "korvel.ini", "[Defaults]\nNumberStaves=3\n");
    EXPECT_EQ(linesOf(program), 15u);
    Folder.Write("program/korvel.ini", "[Defaults]\nNumberStaves=4\n");
    EXPECT_EQ(linesOf(program), 20u);
    // The unit stored with the design reads a bare number.
    Folder.Write("program/korvel.ini", "[Defaults]\nNumberStaves=1\nUnits=2\n");
    const ExportResult run =
        RunProgram({"--paper", "A4", "--margin-top", "2", Path("page.pdf")}, {}, program);
    ASSERT_EQ(run.status, 0) << run.err;
    const RenderedPage page = ReadPdfPage(Path("page.pdf"));
    ASSERT_EQ(page.lines.size(), 5u);
    EXPECT_NEAR(page.lines.front().Centre(), 508, 1);  // 2 in
}

// Without --paper and without a printer: the system's paper, from the papersize file, else the
// locale's LC_PAPER (not its measurement, nor LANG's), read by the program at its start.
TEST_F(ExportFileTest, SystemPaperWithoutAPrinter) {
    const std::string named = Folder.Write("papersize", "# chosen for this machine\nlegal\n");
    const std::string none = Path("no-papersize");
    const struct {
        std::vector<std::string> environment;
        int width;
        int height;
    } rows[] = {
        {{"PAPERCONF=" + none, "LANG=en_US.UTF-8", "LC_MEASUREMENT=en_US.UTF-8",
          "LC_PAPER=de_DE.UTF-8"},
         2100,
         2970},
        {{"PAPERCONF=" + none, "LANG=de_DE.UTF-8", "LC_PAPER=en_US.UTF-8"}, 2159, 2794},
        {{"PAPERCONF=" + named, "LANG=en_US.UTF-8"}, 2159, 3556},
    };
    for (const auto& row : rows) {
        std::vector<std::string> environment = row.environment;
        environment.insert(environment.end(), {"LOCPATH=" + kTestLocalePath, "LC_ALL="});
        SCOPED_TRACE(::testing::PrintToString(environment));
        const ExportResult run = RunProgram({Path("page.pdf")}, environment);
        ASSERT_EQ(run.status, 0) << run.err;
        const RenderedPage page = ReadPdfPage(Path("page.pdf"));
        EXPECT_NEAR(page.width, row.width, 1);
        EXPECT_NEAR(page.height, row.height, 1);
    }
}

TEST_F(ExportFileTest, LinesBelowTheMarginAreWrittenWithTheWarning) {
    const ExportResult run = RunProgram({"--paper", "A4", "--staves", "13", Path("page.pdf")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "korvel-export: warning: Some of the lines are below the bottom margin and won't be "
              "printed.\n");
    EXPECT_EQ(ReadPdfPage(Path("page.pdf")).lines.size(), 64u);
}

// No line has room between margins that meet or pass each other: no file, exit status 2.
TEST_F(ExportFileTest, MarginsThatMeetOrPassEachOtherAreRefused) {
    const std::vector<std::string> rows[] = {
        {"--margins", "110mm,110mm,20mm,20mm"},
        {"--margin-left", "105mm", "--margin-right", "105mm"},
        {"--margin-top", "148,5mm", "--margin-bottom", "148,5mm"},
        {"--margin-top", "200mm", "--margin-bottom", "100mm", "--staves", "1"},
        {"--margins", "110mm", "--staves", "30"},  // below the margin as well
    };
    for (std::vector<std::string> arguments : rows) {
        SCOPED_TRACE(arguments.at(1));
        arguments.insert(arguments.begin(), {"--paper", "A4"});
        arguments.push_back(Path("page.pdf"));
        const ExportResult run = RunProgram(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "korvel-export: The margins meet or pass each other and leave no room for the "
                  "lines.\n");
        EXPECT_FALSE(TempFolder::Exists(Path("page.pdf")));
    }
}

TEST_F(ExportFileTest, AnOutputThatCannotBeWrittenGivesTheReason) {
    Folder.Write("plain-file", "not a folder");
    const ExportResult run = RunProgram({"--paper", "A4", Path("plain-file/page.pdf")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(
        run.err.rfind("korvel-export: cannot write \"" + Path("plain-file/page.pdf") + "\": ", 0),
        0u)
        << run.err;
    EXPECT_GT(run.err.size(), 40u + Path("").size());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
}

// A run that fails halfway (here: a full disk) or is refused leaves the old file whole.
TEST_F(ExportFileTest, AnExistingFileIsReplacedOnlyWhole) {
    const std::string old = Folder.Write("page.pdf", "the old file");
    std::string out;
    std::string err;
    TApplication app("Korvel", KorvelResources());
    SetProgramPaths(Path("program/korvel-export"));
    {
        const FileSizeLimit disk(2000);
        EXPECT_EQ(RunExport({"--paper", "A4", "--pages", "50", old}, out, err), kExportWriteFailed);
    }
    EXPECT_NE(err.find("cannot write"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(old), "the old file");
    const auto files = [this] {
        return QDir(QString::fromStdString(Folder.Path())).entryList(QDir::Files | QDir::Hidden);
    };
    EXPECT_EQ(files(), QStringList{"page.pdf"}) << "no temporary file is left";

    EXPECT_EQ(RunProgram({"--paper", "A4", "--staves", "0", old}).status, 2);
    EXPECT_EQ(TempFolder::Read(old), "the old file");

    EXPECT_EQ(RunProgram({"--paper", "A4", old}).status, 0);
    EXPECT_EQ(PdfPageCount(old), 1);
    EXPECT_EQ(files(), QStringList{"page.pdf"}) << "the old file is gone once replaced";
}

// An image too large is refused before any of it is made: the program runs in an address space
// that holds a small image with room to spare but not this one, and says what the image would
// have been. (AddressSanitizer reserves more address space than any such bound.)
TEST_F(ExportFileTest, AnImageOverTheBoundIsRefusedBeforeItIsMade) {
#if defined(__SANITIZE_ADDRESS__)
    const std::optional<rlim_t> addressSpace;
#else
    const std::optional<rlim_t> addressSpace = rlim_t{150} << 20;
#endif
    {
        ExportChild small({"--paper", "A4", Path("small.png")}, addressSpace);
        ASSERT_EQ(small.Wait(), 0) << small.ErrorText();
    }
    ExportChild large({"--paper", "1200mm x 1200mm", Path("large.png")}, addressSpace);
    const int status = large.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(large.ErrorText(),
              "korvel-export: a PNG image of 14173 x 14173 pixels is larger than the 200 "
              "megapixels korvel-export makes: give a lower --dpi or a smaller --paper\n");
    EXPECT_FALSE(TempFolder::Exists(Path("large.png")));
}

// A file that cannot be written is named with its control bytes shown, on one line.
TEST_F(ExportFileTest, AFileNameInAMessageShowsItsControlBytes) {
    const ExportResult run = RunProgram({"--paper", "A4", Path("no\nfolder/\x1b[1mpage.pdf")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvel-export: cannot write \"" + Path("no\\nfolder/\\x1b[1mpage.pdf") +
                           "\": No such file or directory\n");
}

}  // namespace
