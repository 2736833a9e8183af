// The files korvel-export writes, read back: a PDF rendered by poppler and a PNG image at 0.1 mm
// a pixel with their lines where the design puts them, an SVG drawing's size and line elements,
// twenty pages, standard output, the settings it reads and the files it refuses to leave half
// written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <sstream>

#include "export/export_process.h"
#include "export/export_run.h"
#include "platform/application.h"
#include "resources/program_paths.h"
#include "resources/resources.h"
#include "support/file_size_limit.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

[[maybe_unused]] const bool kNoPrintSystem = [] {
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    return true;
}();

// The centre of every line of `staves` staves, in tenths of a millimetre: 2 mm between lines,
// 20 mm top to top, from a top margin of one inch.
std::vector<int> DefaultRows(int staves, int linesOfLast = 5) {
    std::vector<int> rows;
    for (int stave = 0; stave < staves; ++stave) {
        for (int line = 0; line < (stave == staves - 1 ? linesOfLast : 5); ++line) {
            rows.push_back(254 + 200 * stave + 20 * line);
        }
    }
    return rows;
}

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

TEST_F(ExportFileTest, PngIsThreeHundredDotsPerInchUnlessTold) {
    const ExportResult run = RunProgram({"--paper", "A4", Path("page.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(Path("page.png")));
    EXPECT_EQ(image.width(), 2480);  // 210 mm at 300 dots per inch
    EXPECT_EQ(image.height(), 3508);
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
    EXPECT_EQ(FindRuledLines(image).size(), 10u);
}

// One element a line, at hundredths of a millimetre, in a drawing as wide and high as the sheet.
TEST_F(ExportFileTest, SvgHasTheSheetsSizeAndOneElementPerLine) {
    const struct {
        std::vector<std::string> options;
        const char* width;
        const char* height;
        std::vector<int> tops;  // hundredths of a millimetre, top first
        int xStart;
        int xEnd;
        const char* strokeWidth;
    } rows[] = {
        {{"--paper", "A4"},
         "210mm",
         "297mm",
         {2540, 2740, 2940, 3140, 3340, 4540, 4740, 4940, 5140, 5340},
         2540,
         18460,
         "15"},
        {{"--paper", "Letter", "--landscape", "--staves", "1", "--line-width", "0.3mm"},
         "279.4mm",
         "215.9mm",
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
        EXPECT_TRUE(svg.contains(QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                                     .arg(QLatin1String(row.width), QLatin1String(row.height))))
            << svg.left(300).toStdString();
        EXPECT_TRUE(svg.contains(QStringLiteral("stroke-width=\"%1\"").arg(row.strokeWidth)));
        EXPECT_FALSE(svg.contains(QStringLiteral("non-scaling-stroke")))
            << "line widths must scale with the drawing";
        const QRegularExpression line(
            QStringLiteral("<polyline[^>]*points=\"(-?\\d+),(-?\\d+) (-?\\d+),(-?\\d+) \""));
        std::vector<int> tops;
        for (auto match = line.globalMatch(svg); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            EXPECT_EQ(found.captured(1).toInt(), row.xStart);
            EXPECT_EQ(found.captured(3).toInt(), row.xEnd);
            EXPECT_EQ(found.captured(2), found.captured(4));
            tops.push_back(-found.captured(2).toInt());  // drawn with y growing upward
        }
        EXPECT_EQ(tops, row.tops);
        EXPECT_EQ(svg.count(QStringLiteral("<polyline")), static_cast<int>(row.tops.size()));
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

// Without --paper and without a printer: the locale's paper, A4 or Letter.
TEST_F(ExportFileTest, LocalePaperWithoutAPrinter) {
    const struct {
        const char* locale;
        int width;
        int height;
    } rows[] = {{"de_DE.UTF-8", 2100, 2970}, {"en_US.UTF-8", 2159, 2794}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        const ExportResult run =
            RunProgram({Path("page.pdf")}, {std::string("LC_ALL=") + row.locale});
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
    std::ostringstream out;
    std::ostringstream err;
    TApplication app("Korvel", KorvelResources());
    SetProgramPaths(Path("program/korvel-export"));
    {
        const FileSizeLimit disk(2000);
        EXPECT_EQ(RunExport({"--paper", "A4", "--pages", "50", old}, out, err), kExportWriteFailed);
    }
    EXPECT_NE(err.str().find("cannot write"), std::string::npos);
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
