// Where the lines fall, how they are drawn, and when the staves fit the page.
#include "layout/stave_geometry.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <vector>

#include "platform/dc.h"
#include "support/pdf_lines.h"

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

TEST(StaveLines, PitchIsSummedBeforeItIsDivided) {
    ManuscriptDesign design;
    design.BetweenLines = 2005;
    design.AddStaffWidth = 1;
    design.NumberStaves = 3;
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[1].y - lines[0].y, -200);
    EXPECT_EQ(lines[5].y, -2540 - 2802);
    EXPECT_EQ(lines[10].y, -2540 - 2 * 2802);
}

TEST(StaveLines, LineOnTheBottomLimitIsLeftOutThoughTheDesignFits) {
    ManuscriptDesign design;
    design.BetweenStaves = 238200;
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.back().y, -27160 + 200);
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
    EXPECT_TRUE(StavesFitPage({1, 297000}, design)) << "widths take no part";
}

// The lines of the default design on A4, drawn on a white surface of `size` pixels at `dpi`.
std::vector<RuledLine> DrawnLines(double dpi, QSize size) {
    QImage surface(size, QImage::Format_Grayscale8);
    surface.fill(Qt::white);
    {
        QPainter painter(&surface);
        TDC dc(painter, dpi, dpi);
        DrawStaveLines(dc, ManuscriptDesign{}, kA4);
        EXPECT_EQ(dc.GetMapMode(), MM_HIMETRIC);
    }
    return FindRuledLines(surface);
}

// Drawn at 254 dots per inch one pixel is 0.1 mm, so every line's row can be read off.
TEST(DrawStaveLines, LinesLandOnTheirRowsAtTrueSize) {
    const std::vector<RuledLine> lines = DrawnLines(254.0, QSize(2100, 2970));
    const std::vector<int> expected{254, 274, 294, 314, 334, 454, 474, 494, 514, 534};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(lines[i].top, expected[i], 1) << i;
        EXPECT_NEAR(lines[i].firstColumn, 254, 1) << i;
        EXPECT_NEAR(lines[i].lastColumn, 1846, 1) << i;
    }
}

// On screen a 0.15 mm pen is thinner than a pixel: each line is one row, also where it lies
// exactly on a pixel boundary (25.4 mm at 100 dots per inch is row 100.0).
TEST(DrawStaveLines, ThinLinesAreOneRowEach) {
    const std::vector<RuledLine> lines = DrawnLines(100.0, QSize(800, 600));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].top, 100);
    for (const RuledLine& line : lines) {
        EXPECT_EQ(line.Thickness(), 1) << "the line at row " << line.top;
    }
}

}  // namespace
