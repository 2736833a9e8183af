// The page texts take their bands out of the staves' usable height: the fit check, Fill page
// and the drawn lines all reckon from the same top and bottom limit, to the micrometre.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/fill_page.h"
#include "layout/page_text_check.h"
#include "layout/page_text_marks.h"
#include "layout/stave_geometry.h"
#include "layout/system_marks.h"

namespace {

constexpr Distance kMargin = 25400;
constexpr PaperSize kA4{210000, 297000};

// The classic single stave, 2 mm between lines: 8 mm from its top line to its bottom line.
ManuscriptDesign OneStave(PageText text) {
    ManuscriptDesign design;
    design.NumberStaves = 1;
    design.Text = std::move(text);
    return design;
}

PageText Title() {
    return {.TitleOn = TitlePlace::EveryPage, .Title = "Etude"};
}

// The lyric lines' marks, top first, as the drawing's y (hundredths of a millimetre, upward).
std::vector<int> LyricLines(const ManuscriptDesign& design, const PaperSize& page) {
    std::vector<int> ys;
    for (const MarkPath& mark : SystemMarks(design, page, {0, 0})) {
        if (mark.kind == MarkKind::WritingLine)
            ys.push_back(mark.start.y);
    }
    return ys;
}

}  // namespace

// Each row: the texts switched on, how far below the top margin the staves begin, and how far
// above the bottom margin their lowest line (or lyric line) may lie. The bands are the design's:
// a 12 mm title band, a 10 mm name band, an 8 mm footer band, a lyric line at its distance.
TEST(PageTextRoomTest, EachTextTakesItsBandFromTheUsableHeight) {
    const struct {
        const char* name;
        PageText text;
        std::int64_t above;  // micrometres between the top margin and the top line
        std::int64_t below;  // between the lowest line and the bottom margin, at the least
    } rows[] = {
        {"none", {}, 0, 0},
        {"title", Title(), 12000, 0},
        {"title line to write on", {.TitleOn = TitlePlace::FirstPage}, 12000, 0},
        {"name and date", {.NameAndDate = true}, 10000, 0},
        {"title, name and date", {.TitleOn = TitlePlace::EveryPage, .NameAndDate = true}, 22000, 0},
        {"footer", {.Footer = "Musikschule"}, 0, 8000},
        {"page number", {.Numbers = PageNumbering::OfPages}, 0, 8000},
        {"lyric line 8 mm under the stave", {.Lyrics = LyricPlace::EachSystem}, 0, 8000},
        {"lyric line 12.5 mm under it",
         {.Lyrics = LyricPlace::EachStave, .LyricDistance = 12500},
         0,
         12500},
        {"everything",
         {.TitleOn = TitlePlace::EveryPage,
          .NameAndDate = true,
          .Lyrics = LyricPlace::EachSystem,
          .Footer = "x",
          .Numbers = PageNumbering::Plain},
         22000,
         16000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ManuscriptDesign design = OneStave(row.text);
        // A page exactly tall enough for the one stave and the texts, then one micrometre less.
        const std::int64_t height = 2 * kMargin + row.above + 8000 + row.below;
        const PaperSize exact{210000, static_cast<Distance>(height)};
        const PaperSize short_{210000, static_cast<Distance>(height - 1)};
        EXPECT_EQ(CheckPageFit(exact, design), PageFit::Fits);
        EXPECT_EQ(CheckPageFit(short_, design), PageFit::BelowBottomMargin);

        const std::vector<StaveLine> lines = StaveLines(design, exact, {0, 0});
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines.front().y, -(kMargin + row.above) / 10);
        EXPECT_EQ(lines.back().y, -(kMargin + row.above + 8000) / 10);
    }
}

// Fill page spreads the systems so that the last lyric line lies on the bottom limit, above the
// footer, and the first top line under the title and name bands. A4 with 25.4 mm margins leaves
// 297 - 50.8 - 22 - 8 = 216.2 mm; each stave with its lyric line is 16 mm and wants 2 mm (a line
// space) under it: 12 fit, 11 gaps of (216.2 - 12 x 16) / 11 = 2.2 mm, so 10.2 mm from a bottom
// line to the next top line. The last lyric line falls at 25.4 + 22 + 11 x 18.2 + 16 = 263.6 mm,
// which is 297 - 25.4 - 8.
TEST(PageTextRoomTest, FillPageEndsOnTheLastLyricLineAboveTheFooter) {
    ManuscriptDesign design = OneStave({.TitleOn = TitlePlace::EveryPage,
                                        .NameAndDate = true,
                                        .Lyrics = LyricPlace::EachSystem,
                                        .Numbers = PageNumbering::Plain});
    design.NumberStaves = 100;
    design.AddStaffWidth = 1;
    ASSERT_TRUE(FillSpace(design, kA4));
    EXPECT_EQ(design.NumberStaves, 12);
    EXPECT_EQ(design.BetweenStaves, 10200);
    EXPECT_EQ(CheckPageFit(kA4, design), PageFit::Fits);
    const std::vector<int> lyrics = LyricLines(design, kA4);
    ASSERT_EQ(lyrics.size(), 12u);
    EXPECT_EQ(lyrics.back(), -26360);
    EXPECT_EQ(lyrics.front(), -(25400 + 22000 + 8000 + 8000) / 10);

    // One system more does not fit; measured from top to top the same spacing fills the same.
    ++design.NumberStaves;
    EXPECT_EQ(CheckPageFit(kA4, design), PageFit::BelowBottomMargin);
    design.NumberStaves = 100;
    design.AddStaffWidth = 0;
    ASSERT_TRUE(FillSpace(design, kA4));
    EXPECT_EQ(design.NumberStaves, 12);
    EXPECT_EQ(design.BetweenStaves, 18200);
}

// Fill page by number: with 10.2 mm between systems the 12th lyric line lies exactly on the
// limit, so 12 fit; a bottom margin one micrometre wider leaves 11.
TEST(PageTextRoomTest, FillStavesCountsTheSystemsWhoseLyricLinesFit) {
    ManuscriptDesign design = OneStave({.TitleOn = TitlePlace::EveryPage,
                                        .NameAndDate = true,
                                        .Lyrics = LyricPlace::EachSystem,
                                        .Footer = "School"});
    design.AddStaffWidth = 1;
    design.BetweenStaves = 10200;
    ASSERT_TRUE(FillStaves(design, kA4));
    EXPECT_EQ(design.NumberStaves, 12);
    design.MarginBottom += 1;
    ASSERT_TRUE(FillStaves(design, kA4));
    EXPECT_EQ(design.NumberStaves, 11);
}

// A lyric line below the bottom limit is left out as a staff line is, and lyric lines under each
// stave of a system lie at their distance under every stave.
TEST(PageTextRoomTest, LyricLinesLieUnderTheirStavesAndAboveTheLimit) {
    ManuscriptDesign design = OneStave({.Lyrics = LyricPlace::EachStave, .LyricDistance = 5000});
    design.Style.StaveCount = 2;
    design.Style.SystemSpace = 20000;  // top line to top line: 12 mm of room under the first
    design.NumberStaves = 2;
    design.BetweenStaves = 60000;
    const std::vector<int> ys = LyricLines(design, kA4);
    const std::vector<int> expected{-(25400 + 8000 + 5000) / 10, -(25400 + 28000 + 5000) / 10,
                                    -(25400 + 60000 + 13000) / 10, -(25400 + 60000 + 33000) / 10};
    EXPECT_EQ(ys, expected);
    // A page whose bottom limit lies 1 µm above the last lyric line keeps the three above it.
    const PaperSize shorter{210000, 25400 + 60000 + 33000 + 25400 - 1};
    EXPECT_EQ(LyricLines(design, shorter).size(), 3u);
}

// A text wider than its line (a stored one, on a page narrower than it was typed for) is not
// drawn across the margins: the title leaves its line to write on, the footer nothing.
TEST(PageTextMarksTest, ATextWiderThanItsLineIsNotDrawn) {
    const auto kinds = [](const PageText& text) {
        std::vector<MarkKind> marks;
        for (const MarkPath& mark :
             PageTextMarks(OneStave(text), kA4, {0, 0}, {}, PageTextPart::All))
            marks.push_back(mark.kind);
        return marks;
    };
    const std::string wide(80, 'W');
    EXPECT_EQ(kinds({.TitleOn = TitlePlace::EveryPage, .Title = wide}),
              std::vector<MarkKind>{MarkKind::WritingLine});
    EXPECT_EQ(kinds({.TitleOn = TitlePlace::EveryPage, .Title = "Etude"}),
              std::vector<MarkKind>{MarkKind::Letters});
    EXPECT_TRUE(kinds({.Footer = wide}).empty());
    EXPECT_EQ(kinds({.Footer = "School"}), std::vector<MarkKind>{MarkKind::Letters});
}

TEST(PageTextCheckTest, RefusesWhatCannotBeDrawnOnItsLine) {
    ManuscriptDesign twoStaves = OneStave({});
    twoStaves.Style.StaveCount = 2;
    twoStaves.Style.SystemSpace = 20000;  // 12 mm between the staves
    twoStaves.NumberStaves = 2;
    twoStaves.BetweenStaves = 60000;  // top to top: 32 mm from a system's bottom line to the next
    const std::string wide(60, 'W');
    const struct {
        const char* name;
        PageText text;
        PageTextProblem expected;
        int pages = 1;
    } rows[] = {
        {"nothing", {}, PageTextProblem::None},
        {"everything that fits",
         {.TitleOn = TitlePlace::FirstPage,
          .Title = "Übungen für die Mittelstufe",
          .NameAndDate = true,
          .Lyrics = LyricPlace::EachStave,
          .Footer = "© 2027 Musikschule Nord",
          .Numbers = PageNumbering::OfPages},
         PageTextProblem::None,
         1000},
        {"a tab in the title",
         {.TitleOn = TitlePlace::EveryPage, .Title = "a\tb"},
         PageTextProblem::TitleControl},
        {"escape in the footer", {.Footer = "x\x1b[2Jy"}, PageTextProblem::FooterControl},
        {"a C1 control in the footer", {.Footer = "x\xc2\x85y"}, PageTextProblem::FooterControl},
        {"bytes that are not UTF-8",
         {.TitleOn = TitlePlace::EveryPage, .Title = "caf\xe9"},
         PageTextProblem::TitleControl},
        // 60 capital W of 6 mm letters are some 360 mm wide; the room is 159.2 mm.
        {"a title wider than the room",
         {.TitleOn = TitlePlace::EveryPage, .Title = wide},
         PageTextProblem::TitleTooWide},
        {"a title switched off is not measured", {.Title = wide}, PageTextProblem::None},
        // 60 W of 3.5 mm letters: some 210 mm.
        {"a footer wider than the room", {.Footer = wide}, PageTextProblem::FooterTooWide},
        // 48 W (168 mm) fit nowhere; 43 (150 mm) fit alone but not beside "1000 / 1000".
        {"a footer that fits alone", {.Footer = std::string(43, 'W')}, PageTextProblem::None},
        {"the same footer beside the last page's number",
         {.Footer = std::string(43, 'W'), .Numbers = PageNumbering::OfPages},
         PageTextProblem::FooterTooWide,
         1000},
        {"a lyric distance under 1 mm",
         {.Lyrics = LyricPlace::EachSystem, .LyricDistance = 999},
         PageTextProblem::LyricDistance},
        {"a lyric distance over 50 mm",
         {.Lyrics = LyricPlace::EachSystem, .LyricDistance = 50001},
         PageTextProblem::LyricDistance},
        {"a lyric line on the stave below",
         {.Lyrics = LyricPlace::EachStave, .LyricDistance = 12000},
         PageTextProblem::LyricsMeetStaves},
        {"under the last stave only, it has room",
         {.Lyrics = LyricPlace::EachSystem, .LyricDistance = 12000},
         PageTextProblem::None},
        {"a lyric line on the next system",
         {.Lyrics = LyricPlace::EachSystem, .LyricDistance = 32000},
         PageTextProblem::LyricsMeetStaves},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ManuscriptDesign design = twoStaves;
        design.Text = row.text;
        EXPECT_EQ(CheckPageText(design, kA4, row.pages), row.expected);
    }
}
