// The staves and the marks of their systems as drawn: on a surface at true size, and as the
// drawing records them.
#include "drawing/staff_paper.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <string>
#include <variant>
#include <vector>

#include "layout/system_marks.h"
#include "platform/draw/dc.h"
#include "platform/draw/page_drawing_p.h"
#include "support/default_design_lines.h"
#include "support/exact_place.h"
#include "support/pdf_lines.h"
#include "support/preset_design.h"

namespace {

constexpr PaperSize kA4{210000, 297000};

// `design` on A4, drawn on a white surface of `size` pixels at `dpi` as the preview draws it.
QImage Drawn(double dpi, QSize size, const ManuscriptDesign& design) {
    QImage surface(size, QImage::Format_Grayscale8);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    TDC dc(painter, dpi, dpi);
    DrawStaveLines(dc, design, kA4);
    EXPECT_EQ(dc.GetMapMode(), MM_HIMETRIC);
    return surface;
}

// The lines of `design` on A4, drawn on a white surface of `size` pixels at `dpi`.
std::vector<RuledLine> DrawnLines(double dpi, QSize size, const ManuscriptDesign& design = {}) {
    return FindRuledLines(Drawn(dpi, size, design));
}

// Drawn at 254 dots per inch one pixel is 0.1 mm, so every line's row can be read off.
TEST(DrawStaveLines, LinesLandOnTheirRowsAtTrueSize) {
    const std::vector<RuledLine> lines = DrawnLines(254.0, QSize(2100, 2970));
    const std::vector<int> expected = DefaultRows();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(lines[i].top, expected[i], 1) << i;
        EXPECT_NEAR(lines[i].firstColumn, 254, 1) << i;
        EXPECT_NEAR(lines[i].lastColumn, 1846, 1) << i;
    }
}

// 25 staves of odd micrometres at true size: lengths cut to hundredths before they were added
// up put the last stave 0.17 mm high; each line now lies on its own row.
TEST(DrawStaveLines, OddMicrometresLandOnTheirRowsDownThePage) {
    const ManuscriptDesign design{.NumberStaves = 25, .BetweenLines = 1333, .BetweenStaves = 8887};
    const std::vector<RuledLine> lines = DrawnLines(254.0, QSize(2100, 2970), design);
    ASSERT_EQ(lines.size(), 125u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double exactRow = static_cast<double>(ExactPlace(design, static_cast<int>(i / 5),
                                                               static_cast<int>(i % 5))) /
                                100.0;
        EXPECT_NEAR(lines[i].Centre(), exactRow, 1.0) << "line " << i;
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

// A grand staff's brace on screen is filled as in the page files: from the top line to the
// bottom one, a third of its 3.5 mm wide across the middle of each arm, thin near its tips.
TEST(DrawStaveLines, TheBraceIsFilledAsOnPaper) {
    ManuscriptDesign design{.NumberStaves = 1};
    for (const StaffPreset& preset : StaffPresets()) {
        if (preset.keyword == std::string_view("piano"))
            design.Style = preset.style;
    }
    ASSERT_EQ(design.Style.Join, SystemJoin::Brace);
    const QImage surface = Drawn(254.0, QSize(2100, 1000), design);
    const DarkBox brace = DarkPixelsIn(surface, 0, 200, 249, 600);
    ASSERT_FALSE(brace.empty);
    EXPECT_NEAR(brace.left, 209, 2);
    EXPECT_NEAR(brace.top, 254, 2);
    EXPECT_NEAR(brace.right, 244, 2);
    EXPECT_NEAR(brace.bottom, 534, 2);
    for (const int armMiddle : {324, 464})
        EXPECT_NEAR(LongestDarkRun(surface, 200, armMiddle, 1, 0, 50), 12, 2) << armMiddle;
    for (const int nearTip : {256, 532})
        EXPECT_LE(LongestDarkRun(surface, 240, nearTip - 6, 0, 1, 12), 4) << nearTip;
}

// Drawn, the brace is one outline filled in black, closed at its top tip, with no pen; the lines
// around it are stroked as before, and only the clefs are filled beside it.
TEST(SystemMarks, TheBraceIsDrawnAsOneFilledClosedOutline) {
    ManuscriptDesign design = PresetDesign("piano");
    design.NumberStaves = 1;
    const std::vector<MarkPath> marks = SystemMarks(design, kA4, {0, 0});
    const PageDrawing drawing = RecordPage([&marks](TDC& dc) {
        dc.SetMapMode(MM_HIMETRIC);
        DrawSystemMarks(dc, marks);
    });
    ASSERT_EQ(drawing.items.size(), marks.size());
    int braces = 0;
    for (std::size_t index = 0; index < marks.size(); ++index) {
        const auto& path = std::get<DrawnPath>(drawing.items[index]);
        // The piano's clefs are filled outlines of their own, measured in clef_drawing_test.
        EXPECT_EQ(path.filled,
                  marks[index].kind == MarkKind::Brace || marks[index].kind == MarkKind::Clef)
            << index;
        if (marks[index].kind != MarkKind::Brace)
            continue;
        ++braces;
        EXPECT_EQ(path.penWidth, 0);
        EXPECT_EQ(path.colour, 0u);
        ASSERT_GT(path.steps.size(), 4u);
        EXPECT_EQ(path.steps.front().kind, PathStep::Kind::MoveTo);
        EXPECT_EQ(path.steps.front().End(), (PagePoint{2440, 2540})) << "the top tip";
        EXPECT_EQ(path.steps.back().End(), path.steps.front().End()) << "closed";
        for (std::size_t step = 1; step < path.steps.size(); ++step)
            EXPECT_NE(path.steps[step].kind, PathStep::Kind::MoveTo) << "one figure: " << step;
    }
    EXPECT_EQ(braces, 1);
}

}  // namespace
