// Letters' outlines read from the font: scaled to the size asked for, placed one after another
// along the baseline, and every figure opened by a move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/draw/text_outline.h"

namespace {

struct Extent {
    std::int64_t left = 0, right = 0, bottom = 0, top = 0;
};

Extent ExtentOf(const TextOutline& outline) {
    Extent extent{INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN};
    for (const OutlineStep& step : outline.steps) {
        const int points = step.kind == OutlineStep::Kind::CurveTo ? 3 : 1;
        for (int i = 0; i < points; ++i) {
            extent.left = std::min(extent.left, step.points[i][0]);
            extent.right = std::max(extent.right, step.points[i][0]);
            extent.bottom = std::min(extent.bottom, step.points[i][1]);
            extent.top = std::max(extent.top, step.points[i][1]);
        }
    }
    return extent;
}

TextOutline Outline(const std::string& text, std::int64_t size) {
    std::string why;
    const std::optional<TextOutline> outline = OutlineText(text, size, why);
    EXPECT_TRUE(outline.has_value()) << why;
    return outline.value_or(TextOutline{});
}

}  // namespace

// DejaVu Sans: a capital H stands 1493 of the em's 2048 units on the baseline and advances 1540.
TEST(TextOutlineTest, LettersAreScaledToTheirSizeOnTheBaseline) {
    for (const std::int64_t size : {2048, 4000, 10000}) {
        SCOPED_TRACE(size);
        const TextOutline h = Outline("H", size);
        const Extent extent = ExtentOf(h);
        EXPECT_EQ(extent.bottom, 0);
        EXPECT_NEAR(extent.top, 1493 * size / 2048, 1);
        EXPECT_NEAR(h.advance, 1540 * size / 2048, 1);
        ASSERT_FALSE(h.steps.empty());
        EXPECT_EQ(h.steps.front().kind, OutlineStep::Kind::MoveTo);
    }
}

// Each letter starts where the one before it ends: "HH" is twice as long as "H", and its second
// H is the first moved along by one advance.
TEST(TextOutlineTest, LettersFollowOneAnother) {
    const TextOutline one = Outline("H", 10000);
    const TextOutline two = Outline("HH", 10000);
    EXPECT_NEAR(two.advance, 2 * one.advance, 1);  // each rounded to the micrometre once
    ASSERT_EQ(two.steps.size(), 2 * one.steps.size());
    const OutlineStep& first = one.steps.front();
    const OutlineStep& moved = two.steps[one.steps.size()];
    EXPECT_EQ(moved.kind, OutlineStep::Kind::MoveTo);
    EXPECT_NEAR(moved.points[0][0], first.points[0][0] + one.advance, 1);
    EXPECT_EQ(moved.points[0][1], first.points[0][1]);
    // A letter with a hole ("o") is two figures, a space none, and nothing advances nothing.
    const TextOutline o = Outline("o", 10000);
    EXPECT_EQ(
        std::count_if(o.steps.begin(), o.steps.end(),
                      [](const OutlineStep& s) { return s.kind == OutlineStep::Kind::MoveTo; }),
        2);
    const TextOutline space = Outline(" ", 10000);
    EXPECT_TRUE(space.steps.empty());
    EXPECT_GT(space.advance, 0);
    EXPECT_EQ(Outline("", 10000).advance, 0);
}
