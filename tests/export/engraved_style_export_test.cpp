// The engraver's style as korvel-export writes it, read back from the files: the bar lines each
// join gives (and --bar-lines' choice) and their pen, read from the PDF's content stream;
// tablature at its own spacing with "TAB" sized to it; a line exactly on the bottom limit drawn
// in every kind of file; and Fill page's systems drawn whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/export_process.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

// A4 with the default design: 25.4 mm margins, 2 mm between lines, lines 0.15 mm wide. Places
// in a PDF's content stream are hundredths of a millimetre from the sheet's top left corner.
constexpr int kLeft = 2540;
constexpr int kRight = 21000 - 2540;
constexpr int kTop = 2540;

struct Point {
    long x;
    long y;
};

// One path of the content stream: stroked with `width` or filled, through its points.
struct PdfPath {
    int width = 0;
    bool filled = false;
    std::vector<Point> points;

    bool Vertical() const { return !filled && points.size() == 2 && points[0].x == points[1].x; }
    bool Horizontal() const { return !filled && points.size() == 2 && points[0].y == points[1].y; }
};

// The paths of the one content stream of `pdf` (written uncompressed), in the order drawn.
std::vector<PdfPath> PdfPaths(const std::string& pdf) {
    const std::string bytes = TempFolder::Read(pdf);
    const std::size_t start = bytes.find("stream\n");
    const std::size_t end = bytes.find("endstream");
    std::vector<PdfPath> paths;
    if (start == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << "no content stream in " << pdf;
        return paths;
    }
    std::istringstream stream(bytes.substr(start + 7, end - start - 7));
    std::vector<double> operands;
    int width = 0;
    PdfPath path;
    bool inText = false;
    for (std::string token; stream >> token;) {
        char* rest = nullptr;
        const double number = std::strtod(token.c_str(), &rest);
        if (rest != token.c_str() && *rest == '\0') {
            operands.push_back(number);
            continue;
        }
        if (token == "BT" || token == "ET") {
            inText = token == "BT";
        } else if (inText) {
            // Text is not a path.
        } else if (token == "w") {
            width = static_cast<int>(operands.back());
        } else if (token == "m" || token == "l" || token == "c") {
            for (std::size_t at = 0; at + 1 < operands.size(); at += 2) {
                path.points.push_back({std::lround(operands[at]), std::lround(operands[at + 1])});
            }
        } else if (token == "S" || token == "f") {
            path.filled = token == "f";
            path.width = path.filled ? 0 : width;
            paths.push_back(path);
            path = {};
        }
        operands.clear();
    }
    return paths;
}

// A bar line's extent down the page.
using Span = std::pair<long, long>;

// The spans of the bar lines at each bar's place across the page (the system line, at the left
// margin, is not a bar line).
std::map<long, std::vector<Span>> BarLines(const std::vector<PdfPath>& paths) {
    std::map<long, std::vector<Span>> bars;
    for (const PdfPath& path : paths) {
        if (path.Vertical() && path.points[0].x > kLeft) {
            bars[path.points[0].x].push_back(std::minmax(path.points[0].y, path.points[1].y));
        }
    }
    for (auto& [x, spans] : bars) {
        std::sort(spans.begin(), spans.end());
    }
    return bars;
}

class EngravedStyleExportTest : public ::testing::Test {
  protected:
    // Writes the default design with `options` on A4 as `kind`; the file's path.
    std::string Export(std::vector<std::string> options, const std::string& kind = "pdf") {
        const std::string output = Folder.Path() + "page." + kind;
        options.insert(options.end(),
                       {"--settings", Folder.Write("korvel.ini", "[Defaults]\n"), "--paper", "A4"});
        if (kind == "png") {
            options.insert(options.end(), {"--dpi", "254"});
        }
        options.push_back(output);
        const ExportResult run = RunProgram(options);
        EXPECT_EQ(run.status, 0) << run.err;
        LastErrors = run.err;
        return output;
    }

    TempFolder Folder;
    std::string LastErrors;
};

// The staves of one system, 2 mm between lines, 20 mm from top line to top line (six line
// spaces of room under each 8 mm stave), from the top margin down: top and bottom line of each.
constexpr Span kStave1{kTop, kTop + 800};
constexpr Span kStave2{kTop + 2000, kTop + 2800};
constexpr Span kStave3{kTop + 4000, kTop + 4800};
constexpr Span kStave4{kTop + 6000, kTop + 6800};

TEST_F(EngravedStyleExportTest, BarLinesFollowTheJoinUnlessTheyAreChosen) {
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::vector<Span> spans;  // at each bar, top to bottom
    } rows[] = {
        // A brace makes its staves one instrument, barred through.
        {"piano", {"--preset", "piano"}, {{kStave1.first, kStave2.second}}},
        // The brace holds the manuals; the pedal stave under them is barred on its own.
        {"organ", {"--preset", "organ"}, {{kStave1.first, kStave2.second}, kStave3}},
        // Under a bracket each voice is barred on its own, nothing across the gaps.
        {"choir", {"--preset", "choir"}, {kStave1, kStave2, kStave3, kStave4}},
        {"organ's brace moved",
         {"--preset", "organ", "--brace-staves", "2-3"},
         {kStave1, {kStave2.first, kStave3.second}}},
        {"choir barred through",
         {"--preset", "choir", "--bar-lines", "system"},
         {{kStave1.first, kStave4.second}}},
        {"organ barred through",
         {"--preset", "organ", "--bar-lines", "SYSTEM"},
         {{kStave1.first, kStave3.second}}},
        {"piano barred by stave",
         {"--preset", "piano", "--bar-lines", "Staves"},
         {kStave1, kStave2}},
        {"piano barred between",
         {"--preset", "piano", "--bar-lines", "between"},
         {{kStave1.second, kStave2.first}}},
        {"choir barred between",
         {"--bar-lines", "between", "--preset", "choir"},
         {kStave1, kStave2, kStave3, kStave4}},  // the preset, given later, bars as it joins
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> options = row.options;
        options.insert(options.end(), {"--bars", "2", "--staves", "1"});
        const std::map<long, std::vector<Span>> bars = BarLines(PdfPaths(Export(options)));
        // Two bars: lines halfway across and at the right margin.
        ASSERT_EQ(bars.size(), 2u);
        for (const long x : {(kLeft + kRight) / 2L, long{kRight}}) {
            ASSERT_TRUE(bars.count(x)) << "no bar line at " << x;
            EXPECT_EQ(bars.at(x), row.spans) << "at " << x;
        }
    }
}

// Engraving's thin bar line is 0.16 of a staff space where its staff line is 0.13: the bar lines
// and the system line take the staff lines' width times 16/13, to the file's nearest hundredth,
// unless --bar-line-width gives theirs.
TEST_F(EngravedStyleExportTest, BarLinePenIsTheStaffLinesTimesSixteenThirteenthsUnlessGiven) {
    const struct {
        std::vector<std::string> options;
        int staffPen;  // hundredths of a millimetre
        int barPen;
    } rows[] = {
        {{}, 15, 18},                             // 150 x 16 / 13 = 184.6 µm: 0.18 mm
        {{"--line-width", "0.13mm"}, 13, 16},     // exactly 0.16 mm
        {{"--line-width", "0.26mm"}, 26, 32},     // exactly 0.32 mm
        {{"--bar-line-width", "0.5mm"}, 15, 50},  // given
        {{"--line-width", "0.26mm", "--bar-line-width", "0.1mm"}, 26, 10},
        {{"--bar-line-width", "0.5mm", "--bar-line-width", "0"}, 15, 18},  // 0: as engraved
    };
    for (const auto& row : rows) {
        std::vector<std::string> options = row.options;
        options.insert(options.end(), {"--preset", "piano", "--bars", "3", "--staves", "1"});
        SCOPED_TRACE(::testing::PrintToString(options));
        int staffLines = 0;
        int barLines = 0;
        for (const PdfPath& path : PdfPaths(Export(options))) {
            if (path.Horizontal()) {
                EXPECT_EQ(path.width, row.staffPen) << "staff line";
                ++staffLines;
            } else if (path.Vertical()) {
                EXPECT_EQ(path.width, row.barPen)
                    << "bar line or system line at " << path.points[0].x;
                ++barLines;
            }
        }
        EXPECT_EQ(staffLines, 10);
        EXPECT_EQ(barLines, 1 + 3) << "the system line and three bar lines";
    }
}

// A tablature stave is ruled at its own spacing, 1.5 line spaces unless --tab-spacing gives
// another, and its "TAB" fills it: a letter in each third, less a tenth of the third above and
// below, strokes a seventh of a letter thick and never thinner than the staff lines.
TEST_F(EngravedStyleExportTest, TablatureIsRuledAtItsOwnSpacingWithTabSizedToIt) {
    const struct {
        std::vector<std::string> options;
        double spacing;    // millimetres between the tablature's lines
        double lineWidth;  // the staff lines', millimetres
    } rows[] = {
        {{"--preset", "guitar-tab"}, 2 * 1.5, 0.15},
        {{"--preset", "guitar-tab", "--tab-spacing", "1.25"}, 2 * 1.25, 0.15},
        {{"--tab-spacing", "1,25", "--preset", "guitar-tab"},
         2 * 1.25,
         0.15},  // the preset keeps it
        {{"--preset", "guitar-tab", "--between-lines", "3mm", "--tab-spacing", "2"}, 3 * 2.0, 0.15},
        {{"--preset", "guitar-tab", "--line-width", "1mm"}, 2 * 1.5, 1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.options));
        std::vector<std::string> options = row.options;
        options.insert(options.end(), {"--staves", "1"});
        std::vector<long> lines;
        std::vector<PdfPath> letters;
        for (const PdfPath& path : PdfPaths(Export(options))) {
            if (path.Horizontal() && path.points[0].x == kLeft && path.points[1].x == kRight) {
                lines.push_back(path.points[0].y);
            } else {
                letters.push_back(path);
            }
        }
        ASSERT_EQ(lines.size(), 6u);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            EXPECT_NEAR(lines[line], kTop + line * row.spacing * 100, 0.5) << "line " << line;
        }
        // Five spaces make the stave; each letter is 0.8 of a third of it.
        const double third = 5 * row.spacing / 3;
        const double letter = third * 0.8;
        const double pen = std::max(letter / 7, row.lineWidth);
        ASSERT_FALSE(letters.empty()) << "no TAB";
        long highest = letters[0].points[0].y;
        long lowest = highest;
        for (const PdfPath& path : letters) {
            EXPECT_FALSE(path.filled);
            EXPECT_NEAR(path.width, pen * 100, 1) << "stroke";
            EXPECT_GE(path.width, row.lineWidth * 100) << "no thinner than the staff lines";
            for (const Point& point : path.points) {
                highest = std::min(highest, point.y);
                lowest = std::max(lowest, point.y);
            }
        }
        EXPECT_NEAR(highest, kTop + third / 10 * 100, 1) << "T's top";
        EXPECT_NEAR(lowest, kTop + (2 * third + third / 10 + letter) * 100, 1) << "B's foot";
    }
    // Drawn, the six lines stand 3 mm apart at the default spacing.
    const QImage image(
        QString::fromStdString(Export({"--preset", "guitar-tab", "--staves", "1"}, "png")));
    const std::vector<RuledLine> drawn = FindRuledLines(image);
    ASSERT_EQ(drawn.size(), 6u);
    for (std::size_t line = 0; line < drawn.size(); ++line) {
        EXPECT_NEAR(drawn[line].Centre(), 254 + 30 * static_cast<int>(line), 1) << "line " << line;
    }
}

// The rows of `lines`' centres.
std::vector<int> Centres(const std::vector<RuledLine>& lines) {
    std::vector<int> centres;
    for (const RuledLine& line : lines) {
        centres.push_back(line.Centre());
    }
    return centres;
}

// The ys of an SVG drawing's line elements, in hundredths of a millimetre.
std::vector<int> SvgLineRows(const std::string& svg) {
    const QRegularExpression element(QStringLiteral("<path d=\"M\\d+,(\\d+)L\\d+,(\\d+)\""));
    std::vector<int> rows;
    for (auto match = element.globalMatch(QString::fromStdString(TempFolder::Read(svg)));
         match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(1) == found.captured(2)) {
            rows.push_back(found.captured(1).toInt());
        }
    }
    return rows;
}

// A4 less its 25.4 mm bottom margin leaves the bottom limit at 271.6 mm. With 238.2 mm from the
// first stave's top line to the second's, the second stave's bottom line (8 mm lower) lies
// exactly there and is drawn; 0.01 mm further it falls below and is not.
TEST_F(EngravedStyleExportTest, ALineExactlyOnTheBottomLimitIsDrawnInEveryKindOfFile) {
    const struct {
        const char* space;
        int lines;
        int lowest;  // hundredths of a millimetre from the top
    } rows[] = {
        {"238.2mm", 10, 2540 + 23820 + 800},
        {"238.21mm", 9, 2540 + 23821 + 600},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.space);
        const std::vector<std::string> options{"--between-staves", row.space};
        // The file itself: the PDF's strokes and the SVG's line elements.
        std::vector<int> pdfRows;
        for (const PdfPath& path : PdfPaths(Export(options, "pdf"))) {
            if (path.Horizontal()) {
                pdfRows.push_back(static_cast<int>(path.points[0].y));
            }
        }
        ASSERT_EQ(pdfRows.size(), static_cast<std::size_t>(row.lines));
        EXPECT_EQ(pdfRows.back(), row.lowest);
        const std::vector<int> svgRows = SvgLineRows(Export(options, "svg"));
        ASSERT_EQ(svgRows.size(), static_cast<std::size_t>(row.lines));
        EXPECT_EQ(svgRows.back(), row.lowest);
        // And as drawn, at a tenth of a millimetre a pixel.
        const RenderedPage page = ReadPdfPage(Export(options, "pdf"));
        ASSERT_EQ(page.lines.size(), static_cast<std::size_t>(row.lines)) << "rendered PDF";
        EXPECT_NEAR(page.lines.back().Centre(), row.lowest / 10.0, 1) << "rendered PDF";
        const QImage png(QString::fromStdString(Export(options, "png")));
        const std::vector<RuledLine> pngLines = FindRuledLines(png);
        ASSERT_EQ(pngLines.size(), static_cast<std::size_t>(row.lines)) << "PNG";
        EXPECT_NEAR(pngLines.back().Centre(), row.lowest / 10.0, 1) << "PNG";
    }
}

// Fill page counts whole systems: each it puts on the page is drawn with every line, the last
// one's bottom line at or above the bottom limit.
TEST_F(EngravedStyleExportTest, FillPageDrawsEveryLineOfEverySystem) {
    const struct {
        const char* name;
        std::vector<std::string> options;
        int systems;
        int pitch;  // tenths of a millimetre from a system's top line to the next one's
        std::vector<int> system;  // the rows of the first system's lines, in tenths
    } rows[] = {
        // A grand staff is 28 mm with 12 mm inside it, and piano paper keeps 12 x 1.25 = 15 mm
        // between systems: 43 mm from top line to top line. 297 - 25.4 - 43.6 = 228 mm between
        // the margins hold (228 + 15) / 43 = 5.65, five systems, the last ending at 225.4 mm.
        {"piano, five grand staves",
         {"--preset", "piano", "--margin-bottom", "43.6mm", "--fill-staves"},
         5,
         430,
         {254, 274, 294, 314, 334, 454, 474, 494, 514, 534}},
        // 40 mm top to top leaves 12 mm between systems, as much as inside: (228 + 12) / 40 = 6
        // exactly, the sixth system's bottom line on the bottom limit at 253.4 mm.
        {"piano, the last line on the limit",
         {"--preset", "piano", "--margin-bottom", "43.6mm", "--between-staves", "40mm",
          "--fill-staves"},
         6,
         400,
         {254, 274, 294, 314, 334, 454, 474, 494, 514, 534}},
        // Two single staves spread over 246.2 mm: 238.2 mm apart, the second's bottom line on
        // the limit at 271.6 mm.
        {"two staves spread",
         {"--staves", "2", "--fill-space"},
         2,
         2382,
         {254, 274, 294, 314, 334}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RenderedPage page = ReadPdfPage(Export(row.options));
        std::vector<int> expected;
        for (int system = 0; system < row.systems; ++system) {
            for (const int line : row.system) {
                expected.push_back(line + system * row.pitch);
            }
        }
        const std::vector<int> drawn = Centres(page.lines);
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t at = 0; at < drawn.size(); ++at) {
            EXPECT_NEAR(drawn[at], expected[at], 1) << "line " << at;
        }
        EXPECT_EQ(LastErrors, "") << "no warning: every line fits";
    }
}

}  // namespace
