// A recording TDC keeps what is drawn in hundredths of a millimetre from the sheet's top left
// corner, y downward, whatever the mapping mode and window origin; lines drawn on one after
// another make one path, a move or another pen starts the next; between BeginPath and EndPath
// they make a path that FillPath fills.
#include <gtest/gtest.h>

#include "platform/draw/dc.h"
#include "platform/draw/page_drawing_p.h"

namespace {

using Kind = PathStep::Kind;

std::vector<PagePoint> Ends(const DrawnPath& path) {
    std::vector<PagePoint> ends;
    for (const PathStep& step : path.steps) {
        ends.push_back(step.End());
    }
    return ends;
}

TEST(PageDrawingTest, MetricLinesAreKeptFromTheSheetsCornerDownward) {
    const PageDrawing drawing = RecordPage([](TDC& dc) {
        dc.SetMapMode(MM_HIMETRIC);
        dc.SetWindowOrg({100, -50});
        dc.SelectObject(TPen(0, 0, 0, 15));
        dc.MoveTo(2640, -2590);
        dc.LineTo(18560, -2590);
        dc.LineTo(18560, -3590);  // goes on from where the line ended
        dc.MoveTo(2640, -4590);   // a move starts a new path
        dc.LineTo(18560, -4590);
        dc.SelectObject(TPen(0x12, 0x34, 0x56, 0));
        dc.LineTo(18560, -5590);  // so does another pen
    });
    ASSERT_EQ(drawing.items.size(), 3u);
    const auto& first = std::get<DrawnPath>(drawing.items[0]);
    EXPECT_EQ(Ends(first), (std::vector<PagePoint>{{2540, 2540}, {18460, 2540}, {18460, 3540}}));
    EXPECT_EQ(first.steps[0].kind, Kind::MoveTo);
    EXPECT_EQ(first.steps[2].kind, Kind::LineTo);
    EXPECT_EQ(first.penWidth, 15);
    const auto& second = std::get<DrawnPath>(drawing.items[1]);
    EXPECT_EQ(Ends(second), (std::vector<PagePoint>{{2540, 4540}, {18460, 4540}}));
    const auto& third = std::get<DrawnPath>(drawing.items[2]);
    EXPECT_EQ(Ends(third), (std::vector<PagePoint>{{18460, 4540}, {18460, 5540}}));
    EXPECT_EQ(third.penWidth, 0);
    EXPECT_EQ(third.colour, 0x123456u);
}

// Moves, lines and curves in the bracket make one path of several figures, kept only when
// filled and only once its bracket is closed; lines after it are stroked as they come.
TEST(PageDrawingTest, PathBracketFillsWhatItHolds) {
    const PageDrawing drawing = RecordPage([](TDC& dc) {
        dc.SetMapMode(MM_HIMETRIC);
        dc.BeginPath();  // never ended: nothing is filled
        dc.LineTo(900, -900);
        dc.FillPath();
        dc.SelectObject(TPen(0, 0, 0, 30));
        dc.MoveTo(1000, -1000);
        dc.BeginPath();
        dc.LineTo(2000, -1000);
        dc.CurveTo({2500, -1000}, {2500, -2000}, {1000, -2000});
        dc.LineTo(1000, -1000);
        dc.MoveTo(3000, -3000);
        dc.LineTo(4000, -3000);
        dc.LineTo(3000, -4000);
        dc.EndPath();
        dc.LineTo(9000, -9000);  // after the bracket: drawn as it comes, not in the path
        dc.FillPath();
        dc.FillPath();  // the path is let go once filled
        dc.MoveTo(100, -100);
        dc.LineTo(200, -100);
    });
    ASSERT_EQ(drawing.items.size(), 3u);
    const auto& after = std::get<DrawnPath>(drawing.items[0]);
    EXPECT_FALSE(after.filled);
    EXPECT_EQ(Ends(after), (std::vector<PagePoint>{{3000, 4000}, {9000, 9000}}));
    const auto& filled = std::get<DrawnPath>(drawing.items[1]);
    EXPECT_TRUE(filled.filled);
    EXPECT_EQ(filled.colour, 0u);
    EXPECT_EQ(Ends(filled), (std::vector<PagePoint>{{1000, 1000},
                                                    {2000, 1000},
                                                    {1000, 2000},
                                                    {1000, 1000},
                                                    {3000, 3000},
                                                    {4000, 3000},
                                                    {3000, 4000}}));
    EXPECT_EQ(filled.steps[2].kind, Kind::CurveTo);
    EXPECT_EQ(filled.steps[2].points[1], (PagePoint{2500, 2000}));
    EXPECT_EQ(filled.steps[4].kind, Kind::MoveTo);
    const auto& stroked = std::get<DrawnPath>(drawing.items[2]);
    EXPECT_FALSE(stroked.filled);
    EXPECT_EQ(stroked.penWidth, 30);
    EXPECT_EQ(Ends(stroked), (std::vector<PagePoint>{{100, 100}, {200, 100}}));
}

// In the text mode a unit is a device unit of the recording: a hundredth of a millimetre, y
// already downward. Text keeps its top left corner.
TEST(PageDrawingTest, TextModeAndTextAreKeptAsDrawn) {
    const PageDrawing drawing = RecordPage([](TDC& dc) {
        dc.MoveTo(10, 20);
        dc.LineTo(30, 20);
        dc.SetMapMode(MM_HIMETRIC);
        dc.TextOut(500, -700, "TAB");
    });
    ASSERT_EQ(drawing.items.size(), 2u);
    EXPECT_EQ(Ends(std::get<DrawnPath>(drawing.items[0])),
              (std::vector<PagePoint>{{10, 20}, {30, 20}}));
    const auto& text = std::get<DrawnText>(drawing.items[1]);
    EXPECT_EQ(text.at, (PagePoint{500, 700}));
    EXPECT_EQ(text.text, "TAB");
    EXPECT_GT(text.size, 0);
}

}  // namespace
