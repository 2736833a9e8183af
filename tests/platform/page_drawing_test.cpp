// A recording TDC keeps what is drawn in hundredths of a millimetre from the sheet's top left
// corner, y downward, whatever the mapping mode and window origin; lines drawn on one after
// another make one path, a move or another pen starts the next.
#include <gtest/gtest.h>

#include "platform/draw/dc.h"
#include "platform/draw/page_drawing.h"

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
