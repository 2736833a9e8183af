// Where the lines fall and when the staves fit the page.
#include "layout/stave_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/exact_place.h"

namespace {

constexpr PaperSize kA4{210000, 297000};

std::vector<std::int64_t> Rows(const std::vector<StaveLine>& lines) {
    std::vector<std::int64_t> rows;
    for (const StaveLine& line : lines) {
        rows.push_back(line.y);
    }
    return rows;
}

TEST(StaveLines, DefaultDesignOnA4) {
    const ManuscriptDesign design;
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    EXPECT_EQ(Rows(lines), (std::vector<std::int64_t>{-2540, -2740, -2940, -3140, -3340, -4540,
                                                      -4740, -4940, -5140, -5340}));
    for (const StaveLine& line : lines) {
        EXPECT_EQ(line.xStart, 2540);
        EXPECT_EQ(line.xEnd, 18460);
    }
    EXPECT_EQ(StavePenWidth(design), 15);
}

struct PlaceCase {
    const char* name;
    ManuscriptDesign design;
    PaperSize page;
};
void PrintTo(const PlaceCase& row, std::ostream* out) {
    *out << row.name;
}

class StavePlaces : public ::testing::TestWithParam<PlaceCase> {};

// Each line is rounded once from its exact place, so none is more than 0.005 mm off, however
// many staves lie above it.
TEST_P(StavePlaces, EveryLineWithinFiveMicrometresOfItsPlace) {
    const PlaceCase& row = GetParam();
    const std::vector<StaveLine> lines = StaveLines(row.design, row.page, {0, 0});
    ASSERT_EQ(lines.size(), 5u * static_cast<std::size_t>(row.design.NumberStaves));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::int64_t exact =
            ExactPlace(row.design, static_cast<int>(i / 5), static_cast<int>(i % 5));
        EXPECT_LE(std::abs(-std::int64_t{lines[i].y} * 10 - exact), 5) << "line " << i;
    }
    const std::int64_t left = row.design.MarginLeft;
    const std::int64_t right = std::int64_t{row.page.Width} - row.design.MarginRight;
    EXPECT_LE(std::abs(std::int64_t{lines[0].xStart} * 10 - left), 5);
    EXPECT_LE(std::abs(std::int64_t{lines[0].xEnd} * 10 - right), 5);
}

constexpr PaperSize kTwentyMetres{210000, 20000000};

INSTANTIATE_TEST_SUITE_P(
    Designs, StavePlaces,
    ::testing::Values(
        PlaceCase{"OddBetweenLinesBottomToTop",
                  {.NumberStaves = 3, .BetweenLines = 2005, .AddStaffWidth = 1},
                  kA4},
        PlaceCase{"ThirtyStavesOfOddMicrometres",
                  {.NumberStaves = 30,
                   .MarginTop = 10007,
                   .MarginBottom = 0,
                   .MarginLeft = 10009,
                   .MarginRight = 10003,
                   .BetweenLines = 1009,
                   .BetweenStaves = 4009,
                   .AddStaffWidth = 1},
                  kA4},
        PlaceCase{
            "FiveHundredStavesTopToTop",
            {.NumberStaves = 500, .MarginTop = 25409, .BetweenLines = 2009, .BetweenStaves = 19999},
            kTwentyMetres},
        PlaceCase{"FiveHundredStavesBottomToTop",
                  {.NumberStaves = 500,
                   .MarginTop = 3,
                   .BetweenLines = 1999,
                   .BetweenStaves = 9001,
                   .AddStaffWidth = 1},
                  kTwentyMetres}),
    RowName());

TEST(StaveLines, HalfHundredthsRoundDownThePage) {
    ManuscriptDesign design;
    design.BetweenLines = 2005;
    design.AddStaffWidth = 1;
    design.NumberStaves = 3;
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[1].y, -2540 - 201);  // 27.405 mm
    EXPECT_EQ(lines[5].y, -2540 - 2802);
    EXPECT_EQ(lines[10].y, -2540 - 2 * 2802);
    EXPECT_EQ(lines[14].y, -(25400 + 2 * 28020 + 4 * 2005 + 5) / 10);
}

// Designs in whole hundredths of a millimetre keep the positions each length divided by ten
// on its own has always given.
TEST(StaveLines, WholeHundredthsKeepTheirPositions) {
    const PaperSize pages[] = {kA4, {215900, 279400}, {297000, 210000}};
    const ManuscriptDesign designs[] = {
        {},
        {.NumberStaves = 12, .BetweenLines = 2500, .BetweenStaves = 15000, .AddStaffWidth = 1},
        {.NumberStaves = 40,
         .MarginTop = 1230,
         .MarginBottom = 4560,
         .MarginLeft = 10,
         .MarginRight = 990,
         .BetweenLines = 1010,
         .BetweenStaves = 7770},
    };
    for (const PaperSize& page : pages) {
        for (const ManuscriptDesign& design : designs) {
            const std::int64_t pitch =
                design.AddStaffWidth == 1
                    ? design.BetweenStaves / 10 + 4 * (design.BetweenLines / 10)
                    : design.BetweenStaves / 10;
            const std::int64_t limit = -page.Height / 10 + design.MarginBottom / 10;
            std::vector<std::int64_t> expected;
            for (int stave = 0; stave < design.NumberStaves; ++stave) {
                for (int line = 0; line < 5; ++line) {
                    const std::int64_t y =
                        -design.MarginTop / 10 - stave * pitch - line * (design.BetweenLines / 10);
                    if (y > limit) {
                        expected.push_back(y);
                    }
                }
            }
            const std::vector<StaveLine> lines = StaveLines(design, page, {0, 0});
            EXPECT_EQ(Rows(lines), expected) << design.NumberStaves << " on " << page.Height;
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0].xStart, design.MarginLeft / 10);
            EXPECT_EQ(lines[0].xEnd, page.Width / 10 - design.MarginRight / 10);
        }
    }
}

struct FitCase {
    const char* name;
    ManuscriptDesign design;
    bool fits;
    bool lowestDrawn;
};
void PrintTo(const FitCase& row, std::ostream* out) {
    *out << row.name;
}

class StaveFitAgrees : public ::testing::TestWithParam<FitCase> {};

// The design fits exactly when the last stave's bottom line is drawn, a line exactly on the
// bottom limit included.
TEST_P(StaveFitAgrees, WithTheLinesDrawn) {
    const FitCase& row = GetParam();
    const std::vector<StaveLine> lines = StaveLines(row.design, kA4, {0, 0});
    const bool lowestDrawn = lines.size() == 5u * static_cast<std::size_t>(row.design.NumberStaves);
    EXPECT_EQ(lowestDrawn, row.lowestDrawn);
    EXPECT_EQ(StavesFitPage(kA4, row.design), row.fits);
}

// With 2003 between lines the last line lies 0.012 mm lower than lengths cut to hundredths
// first would put it: 238188 between staves brings it exactly to the bottom limit.
INSTANTIATE_TEST_SUITE_P(
    Designs, StaveFitAgrees,
    ::testing::Values(
        FitCase{"AboveTheLimit", {.BetweenLines = 2003, .BetweenStaves = 238187}, true, true},
        FitCase{"OnTheLimit", {.BetweenLines = 2003, .BetweenStaves = 238188}, true, true},
        FitCase{"BelowTheLimit", {.BetweenLines = 2003, .BetweenStaves = 238189}, false, false},
        FitCase{"ManyStavesOnTheLimit",
                {.NumberStaves = 41,
                 .MarginTop = 44956,
                 .BetweenLines = 1111,
                 .BetweenStaves = 1111,
                 .AddStaffWidth = 1},
                true,
                true},
        FitCase{"ManyStavesJustAbove",
                {.NumberStaves = 41,
                 .MarginTop = 44955,
                 .BetweenLines = 1111,
                 .BetweenStaves = 1111,
                 .AddStaffWidth = 1},
                true,
                true},
        FitCase{"ManyStavesJustBelow",
                {.NumberStaves = 41,
                 .MarginTop = 44957,
                 .BetweenLines = 1111,
                 .BetweenStaves = 1111,
                 .AddStaffWidth = 1},
                false,
                false}),
    RowName());

// The fit check counts a line on the bottom limit as fitting, so it is drawn: a design that fits
// never prints a stave short of a line.
TEST(StaveLines, LineOnTheBottomLimitIsDrawnAsTheFitCheckCountsIt) {
    ManuscriptDesign design;
    design.BetweenStaves = 238200;
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.back().y, -27160);
    EXPECT_TRUE(StavesFitPage(kA4, design));
    design.BetweenStaves += 1;
    EXPECT_FALSE(StavesFitPage(kA4, design));
}

TEST(StaveLines, LastVisibleStaveMayShowOnlyItsUpperLines) {
    ManuscriptDesign design;
    design.NumberStaves = 14;  // the thirteenth stave's top line lies 6.2 mm above the limit
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    EXPECT_EQ(lines.size(), 12u * 5 + 4);
    EXPECT_EQ(lines.back().y, -27140);
}

TEST(StaveLines, ZeroOrNegativeStavesDrawNothing) {
    for (std::int16_t staves : {std::int16_t{0}, std::int16_t{-3}}) {
        ManuscriptDesign design;
        design.NumberStaves = staves;
        EXPECT_TRUE(StaveLines(design, kA4, {0, 0}).empty()) << staves;
    }
    ManuscriptDesign none;
    none.NumberStaves = 0;
    EXPECT_TRUE(StavesFitPage(kA4, none));
}

TEST(StaveLines, PenWidthInHundredthsTruncated) {
    const struct {
        Distance lineWidth;
        int pen;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {150, 15}, {159, 15}, {-40, 0}};
    for (const auto& row : cases) {
        ManuscriptDesign design;
        design.LineWidth = row.lineWidth;
        EXPECT_EQ(StavePenWidth(design), row.pen) << row.lineWidth;
    }
}

TEST(StaveLines, MovedOriginMovesEverySegment) {
    const ManuscriptDesign design;
    const std::vector<StaveLine> atZero = StaveLines(design, kA4, {0, 0});
    const std::vector<StaveLine> moved = StaveLines(design, kA4, {300, -700});
    ASSERT_EQ(atZero.size(), moved.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_EQ(moved[i].xStart, atZero[i].xStart + 300);
        EXPECT_EQ(moved[i].xEnd, atZero[i].xEnd + 300);
        EXPECT_EQ(moved[i].y, atZero[i].y - 700);
    }
}

// Sums that leave 32 bits must not wrap round into lines on the page or a passing fit check.
TEST(StaveLines, HugeDesignsDoNotWrapRound) {
    ManuscriptDesign design;
    design.NumberStaves = 32767;
    design.BetweenLines = 2000000000;
    design.BetweenStaves = 2000000000;
    design.AddStaffWidth = 1;
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].y, -2540);
    EXPECT_FALSE(StavesFitPage(kA4, design));

    ManuscriptDesign wide;
    wide.NumberStaves = 30000;
    wide.BetweenStaves = 200000;  // 30000 staves of 20 cm: 6 km of paper, more than 32 bits hold
    EXPECT_FALSE(StavesFitPage(kA4, wide));
}

TEST(StaveFit, DefaultAndTightDesigns) {
    ManuscriptDesign design;
    EXPECT_TRUE(StavesFitPage(kA4, design));
    design.AddStaffWidth = 1;
    design.NumberStaves = 10;
    design.BetweenStaves = 18466;  // the spacing that fills the page
    EXPECT_TRUE(StavesFitPage(kA4, design));
    design.BetweenStaves = 18467;
    EXPECT_FALSE(StavesFitPage(kA4, design));
    design.BetweenStaves = 18466;
    design.MarginLeft = 500000;
    EXPECT_TRUE(StavesFitPage({500001 + design.MarginRight, 297000}, design))
        << "the width counts only where the margins meet";
}

// Margins that meet or pass each other leave no room for a line, and say so before the lines
// below the bottom margin do.
TEST(StaveFit, MarginsThatMeetOrPassEachOtherDoNotFit) {
    constexpr Distance kHuge = 2000000000;  // two of them pass 32 bits
    const struct {
        const char* name;
        PaperSize page;
        ManuscriptDesign design;
        PageFit fit;
    } rows[] = {
        {"left and right pass",
         kA4,
         {.MarginLeft = 110000, .MarginRight = 110000},
         PageFit::MarginsMeet},
        {"left and right meet",
         kA4,
         {.MarginLeft = 105000, .MarginRight = 105000},
         PageFit::MarginsMeet},
        {"left and right a micrometre apart",
         kA4,
         {.MarginLeft = 104999, .MarginRight = 105000},
         PageFit::Fits},
        {"top and bottom meet",
         kA4,
         {.MarginTop = 148500, .MarginBottom = 148500},
         PageFit::MarginsMeet},
        {"top and bottom pass",
         kA4,
         {.MarginTop = 200000, .MarginBottom = 100000},
         PageFit::MarginsMeet},
        {"top and bottom a micrometre apart",
         kA4,
         {.MarginTop = 148500, .MarginBottom = 148499},
         PageFit::BelowBottomMargin},
        {"no staves between meeting margins",
         kA4,
         {.NumberStaves = 0, .MarginTop = 148500, .MarginBottom = 148500},
         PageFit::MarginsMeet},
        {"meeting margins and too many staves",
         kA4,
         {.NumberStaves = 30, .MarginLeft = 105000, .MarginRight = 105000},
         PageFit::MarginsMeet},
        {"too many staves", kA4, {.NumberStaves = 30}, PageFit::BelowBottomMargin},
        {"margins past 32 bits",
         kA4,
         {.MarginLeft = kHuge, .MarginRight = kHuge},
         PageFit::MarginsMeet},
        {"top and bottom past 32 bits",
         kA4,
         {.MarginTop = kHuge, .MarginBottom = kHuge},
         PageFit::MarginsMeet},
        {"a page of no size",
         {0, 0},
         {.MarginTop = 0, .MarginBottom = 0, .MarginLeft = 0, .MarginRight = 0},
         PageFit::MarginsMeet},
        {"the default design", kA4, {}, PageFit::Fits},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CheckPageFit(row.page, row.design), row.fit);
        EXPECT_EQ(StavesFitPage(row.page, row.design), row.fit == PageFit::Fits);
    }
}

}  // namespace

#ifndef NDEBUG
// The geometry keeps each system's staves in the style's array of four: a design with more
// staves than that is a caller's fault, stopped before anything is read or written past it.
TEST(StaveGeometryDeathTest, MoreStavesThanTheStyleHoldsAreStopped) {
    ManuscriptDesign design;
    design.Style.StaveCount = kMostStavesInSystem + 1;
    EXPECT_DEATH(StaveTops(design), "StaveCount");
    EXPECT_DEATH(LineOffset(design, kMostStavesInSystem, 0), "stave");
}
#endif

namespace {

// A smaller stave's lines stand its size's share of the line spacing apart, a tablature stave's
// the tablature spacing's share of that, each place rounded once to the micrometre.
TEST(StaveGeometry, ASmallerStavesLinesStandCloser) {
    const struct {
        const char* system;
        Distance between;
        int stave;
        int line;
        std::int64_t offset;
    } rows[] = {
        {"5:0.75+5", 2000, 0, 4, 6000}, {"5:0.75+5", 2000, 1, 4, 8000},
        {"6t:0.5", 2000, 0, 5, 7500},   {"5:0.75", 1333, 0, 1, 1000},
        {"5:0.75", 1333, 0, 3, 2999},   {"5:0.5+5", 2001, 0, 1, 1001},
        {"5:0.999", 2000, 0, 4, 7992},  {"5", 2000, 0, 4, 8000},
    };
    for (const auto& row : rows) {
        ManuscriptDesign design{.BetweenLines = row.between};
        ASSERT_TRUE(ParseSystem(design.Style, row.system)) << row.system;
        EXPECT_EQ(LineOffset(design, row.stave, row.line), row.offset)
            << row.system << " stave " << row.stave << " line " << row.line;
    }
    // The system's height and the drawn lines follow: a 3/4 voice stave 10 mm over a stave of
    // 2 mm spaces.
    ManuscriptDesign design{.NumberStaves = 1};
    ASSERT_TRUE(ParseSystem(design.Style, "5:0.75+5"));
    design.Style.SystemSpace = 10000;
    EXPECT_EQ(StaveHeight(design, 0), 6000);
    EXPECT_EQ(SystemHeight(design), 18000);
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1].y, -(25400 + 1500) / 10);
    EXPECT_EQ(lines[4].y, -(25400 + 6000) / 10);
    EXPECT_EQ(lines[9].y, -(25400 + 10000 + 8000) / 10);
}

}  // namespace
