// The page texts as korvel-export writes them, read back from the rendered files: where each
// writing line falls and where each text's letters are, in PDF, SVG and PNG alike; a pad whose
// pages differ only by their numbers and a first page's title; and the texts it refuses.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/export_process.h"
#include "support/page_file_checks.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

// A4 at 254 dots per inch, a pixel a tenth of a millimetre: the default design's 25.4 mm margins
// and two staves of 2 mm line spaces, 20 mm from top line to top line.
constexpr int kLeft = 254;
constexpr int kRight = 2100 - 254;
constexpr int kTop = 254;
constexpr int kBottomMargin = 2970 - 254;

// The five lines of a stave whose top line is at `top`.
std::vector<int> Stave(int top) {
    return {top, top + 20, top + 40, top + 60, top + 80};
}

std::vector<int> Joined(std::vector<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Where the letters must be: every dark pixel off the ruled lines lies in left..right,
// top..bottom, give or take the letters' own shapes (`slack` pixels).
struct Ink {
    int left, top, right, bottom;
    int slack = 4;
};

class PageTextExportTest : public ::testing::TestWithParam<const char*> {
  protected:
    // Writes the default design with `options` on A4 as this test's kind of file, read back.
    QImage Page(std::vector<std::string> options) {
        const std::string kind = GetParam();
        const std::string output = Folder.Path() + "page." + kind;
        options.insert(options.end(),
                       {"--settings", Folder.Write("korvel.ini", "[Defaults]\n"), "--paper", "A4"});
        if (kind == std::string("png"))
            options.insert(options.end(), {"--dpi", "254"});
        options.push_back(output);
        const ExportResult run = RunProgram(options);
        EXPECT_EQ(run.status, 0) << run.err;
        if (kind == std::string("pdf"))
            return RenderPdfPage(output);
        if (kind == std::string("svg"))
            return RenderSvg(output).convertToFormat(QImage::Format_Grayscale8);
        return QImage(QString::fromStdString(output)).convertToFormat(QImage::Format_Grayscale8);
    }

    TempFolder Folder;
};

// The ruled lines of `image` that are staff or writing lines: a row of letters standing on their
// baseline may have as many dark pixels as a line, but never a line's length nor its darkness
// along it (three quarters of it at the least, where the name and date lines leave their labels
// room).
std::vector<RuledLine> LongLines(const QImage& image) {
    std::vector<RuledLine> lines = FindRuledLines(image);
    std::erase_if(lines, [&image](const RuledLine& line) {
        const int length = line.lastColumn - line.firstColumn + 1;
        int dark = 0;
        for (int x = line.firstColumn; x <= line.lastColumn; ++x) {
            for (int y = line.top; y <= line.bottom; ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    ++dark;
                    break;
                }
            }
        }
        return length < 500 || dark * 4 < length * 3;
    });
    return lines;
}

std::vector<int> Centres(const std::vector<RuledLine>& lines) {
    std::vector<int> rows;
    for (const RuledLine& line : lines)
        rows.push_back(line.Centre());
    return rows;
}

}  // namespace

TEST_P(PageTextExportTest, EachTextIsDrawnInItsBandAndMovesTheStaves) {
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::vector<int> lines;  // the rows of every ruled line, top first
        std::optional<Ink> ink;  // where the letters are; none: no ink off the lines
    } rows[] = {
        {"none", {}, Joined({Stave(kTop), Stave(kTop + 200)}), std::nullopt},
        // The title band is 12 mm; "Etude" in 6 mm letters, centred, its baseline 8 mm down: its
        // letters advance 5955 of the font's 2048 units an em, 17.4 mm.
        {"title",
         {"--title", "Etude"},
         Joined({Stave(kTop + 120), Stave(kTop + 320)}),
         Ink{1050 - 88, kTop + 80 - 46, 1050 + 88, kTop + 80}},
        // Without a text, a line across the middle half of the room to write it on.
        {"title line",
         {"--title", ""},
         Joined({{kTop + 80}, Stave(kTop + 120), Stave(kTop + 320)}),
         std::nullopt},
        // The name band is 10 mm, its line 6 mm down; "Name" at the left margin, 0.8 mm above it.
        {"name and date",
         {"--name-date"},
         Joined({{kTop + 60}, Stave(kTop + 100), Stave(kTop + 300)}),
         Ink{kLeft, kTop + 52 - 30, 1400, kTop + 52}},
        {"both",
         {"--name-date", "--title-on", "every"},
         Joined({{kTop + 80, kTop + 120 + 60}, Stave(kTop + 220), Stave(kTop + 420)}),
         Ink{kLeft, kTop + 172 - 30, 1400, kTop + 172}},
        // The footer's baseline is the bottom margin, its letters 3.5 mm.
        {"footer",
         {"--footer", "School"},
         Joined({Stave(kTop), Stave(kTop + 200)}),
         Ink{kLeft, kBottomMargin - 27, kLeft + 120, kBottomMargin}},
        {"page number",
         {"--page-numbers", "page"},
         Joined({Stave(kTop), Stave(kTop + 200)}),
         Ink{kRight - 25, kBottomMargin - 27, kRight, kBottomMargin}},
        // A lyric line 8 mm under each system's bottom line, and 5 mm when set so.
        {"lyric lines",
         {"--lyrics", "system"},
         Joined({Stave(kTop), {kTop + 160}, Stave(kTop + 200), {kTop + 360}}),
         std::nullopt},
        {"lyric lines 5 mm under",
         {"--lyrics", "stave", "--lyric-distance", "5mm"},
         Joined({Stave(kTop), {kTop + 130}, Stave(kTop + 200), {kTop + 330}}),
         std::nullopt},
        {"switched off again",
         {"--title", "Etude", "--title-on", "none", "--lyrics", "system", "--lyrics", "none",
          "--page-numbers", "page", "--page-numbers", "none"},
         Joined({Stave(kTop), Stave(kTop + 200)}),
         std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage page = Page(row.options);
        ASSERT_FALSE(page.isNull());
        const std::vector<RuledLine> lines = LongLines(page);
        const std::vector<int> centres = Centres(lines);
        ASSERT_EQ(centres.size(), row.lines.size()) << ::testing::PrintToString(centres);
        for (std::size_t at = 0; at < centres.size(); ++at)
            EXPECT_NEAR(centres[at], row.lines[at], 1) << "line " << at;
        const DarkBox box = DarkPixelsIn(page, 0, 0, page.width() - 1, page.height() - 1, lines);
        if (!row.ink) {
            EXPECT_TRUE(box.empty)
                << box.left << "," << box.top << " " << box.right << "," << box.bottom;
            continue;
        }
        ASSERT_FALSE(box.empty);
        const Ink& ink = *row.ink;
        EXPECT_GE(box.left, ink.left - 1);
        EXPECT_LE(box.right, ink.right);
        EXPECT_GE(box.top, ink.top - ink.slack);
        EXPECT_NEAR(box.bottom, ink.bottom, ink.slack);
    }
    // The line to write a title on runs over the middle half of the 159.2 mm between margins.
    const std::vector<RuledLine> titled = LongLines(Page({"--title", ""}));
    ASSERT_FALSE(titled.empty());
    EXPECT_NEAR(titled.front().firstColumn, kLeft + 398, 1);
    EXPECT_NEAR(titled.front().lastColumn, kRight - 398, 1);
}

TEST_P(PageTextExportTest, TitleIsCentredBetweenTheMargins) {
    for (const char* margins : {"25.4mm", "20mm;60mm;25.4mm;25.4mm"}) {
        SCOPED_TRACE(margins);
        const QImage page = Page({"--margins", margins, "--title", "Etude"});
        const DarkBox box = DarkPixelsIn(page, 0, 0, page.width() - 1, kTop + 100);
        ASSERT_FALSE(box.empty);
        const int left = std::string(margins) == "25.4mm" ? kLeft : 200;
        const int right = std::string(margins) == "25.4mm" ? kRight : 2100 - 600;
        EXPECT_NEAR(box.left + box.right, left + right, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, PageTextExportTest, ::testing::Values("pdf", "svg", "png"),
                         [](const auto& info) { return std::string(info.param); });

// A pad of three pages: the staves at the same places on each, the title on the first alone,
// each page's own number; the pages share one content stream and add their own.
TEST(PageTextPadTest, PagesDifferOnlyByTheirNumbersAndTheFirstPagesTitle) {
    TempFolder folder;
    const std::string pdf = folder.Path() + "pad.pdf";
    const ExportResult run = RunProgram({"--settings", folder.Write("korvel.ini", "[Defaults]\n"),
                                         "--paper", "A4", "--pages", "3", "--title", "Etude",
                                         "--title-on", "first", "--page-numbers", "of-pages", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(QpdfProblems(pdf), "");
    ASSERT_EQ(PdfPageCount(pdf), 3);
    const std::vector<std::string> contents = PdfPageContents(pdf);
    ASSERT_EQ(contents.size(), 3u);
    QImage numbers[3];
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QImage image = RenderPdfPage(pdf, page);
        const std::vector<RuledLine> lines = LongLines(image);
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_NEAR(lines.front().Centre(), kTop + 120, 1);  // the title's room kept
        const DarkBox title = DarkPixelsIn(image, 0, 0, image.width() - 1, kTop + 110);
        EXPECT_EQ(title.empty, page != 1);
        const DarkBox number =
            DarkPixelsIn(image, kRight - 150, kBottomMargin - 40, kRight, kBottomMargin + 10);
        ASSERT_FALSE(number.empty);
        EXPECT_NEAR(number.right, kRight, 4);
        numbers[page - 1] = image.copy(kRight - 150, kBottomMargin - 40, 160, 50);
        // Nothing else is drawn at the foot of the page.
        EXPECT_TRUE(DarkPixelsIn(image, 0, kBottomMargin - 40, kRight - 150, 2969).empty);
    }
    EXPECT_NE(numbers[0], numbers[1]);
    EXPECT_NE(numbers[1], numbers[2]);
}

// Each text that cannot be drawn, and each word not taken, is refused with one line and exit
// status 2, and no file is written.
TEST(PageTextRefusalTest, BadTextsAndWordsAreRefused) {
    TempFolder folder;
    const std::string settings = folder.Write("korvel.ini", "[Defaults]\n");
    const struct {
        std::vector<std::string> options;
        std::string message;
    } rows[] = {
        {{"--title", "a\tb"}, "The title holds a control character"},
        {{"--footer", "x\x1b[2Jy"}, "The footer holds a control character"},
        {{"--title", std::string(80, 'W')}, "The title does not fit its line"},
        {{"--footer", std::string(50, 'W'), "--page-numbers", "page"},
         "The footer and the page number do not fit"},
        {{"--lyrics", "system", "--lyric-distance", "0.5mm"}, "the lyric distance, 1 mm to 50 mm"},
        // 12 mm under a system's bottom line is the next system's top line.
        {{"--lyrics", "system", "--lyric-distance", "12mm"}, "The lyric lines run into the staves"},
        {{"--lyrics", "sideways"}, "--lyrics \"sideways\": give none, stave or system"},
        {{"--title-on", "last"}, "--title-on \"last\": give none, first or every"},
        {{"--page-numbers", "roman"}, "--page-numbers \"roman\": give none, page or of-pages"},
        {{"--lyric-distance", "far"}, "--lyric-distance \"far\": "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        const std::string output = folder.Path() + "refused.pdf";
        std::vector<std::string> options = row.options;
        options.insert(options.end(), {"--settings", settings, "--paper", "A4", output});
        const ExportResult run = RunProgram(options);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(TempFolder::Exists(output));
    }
}

// A stored title with a control character is not drawn: the page has its title line to write on,
// and the run says so.
TEST(PageTextRefusalTest, AStoredTextThatCannotBeDrawnIsLeftOutWithANote) {
    TempFolder folder;
    const std::string settings =
        folder.Write("korvel.ini", "[Defaults]\nTitleLine=every\nTitleText=\"a\x1b[31mb\"\n");
    const std::string pdf = folder.Path() + "page.pdf";
    const ExportResult run = RunProgram({"--settings", settings, "--paper", "A4", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("the stored TitleText could not be read"), std::string::npos) << run.err;
    const QImage image = RenderPdfPage(pdf);
    const std::vector<RuledLine> lines = LongLines(image);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_NEAR(lines.front().Centre(), kTop + 80, 1);
    EXPECT_TRUE(DarkPixelsIn(image, 0, 0, image.width() - 1, image.height() - 1, lines).empty);
}
