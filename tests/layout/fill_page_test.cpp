// The two Fill page calculations: their results on an A4 page, the cases with nothing to share,
// lengths at the ends of their range, and agreement with the fit check.
#include "layout/fill_page.h"

#include <gtest/gtest.h>

#include <limits>

#include "layout/stave_geometry.h"

namespace {

// Runs FillSpace and FillStaves on hand-built designs, which they change in place, with lengths in
// micrometres. FillSpace sets the space between staves and lowers a count that is too high;
// FillStaves keeps the space and sets the count. Both return false when they have no answer and
// must then leave the design as it was. The last test passes their results to StavesFitPage, so
// the calculations and the fit check have to agree.
constexpr PaperSize kA4{210000, 297000};

// With bottomToTop at 1 the pitch is betweenStaves plus four line gaps; at 0 it is betweenStaves
// alone. The margins keep their defaults, 25400 at top and bottom, which leaves 246200 of A4's
// height.
ManuscriptDesign Design(std::int16_t staves, Distance betweenStaves, std::int16_t bottomToTop,
                        Distance betweenLines = 2000) {
    ManuscriptDesign design;
    design.NumberStaves = staves;
    design.BetweenStaves = betweenStaves;
    design.AddStaffWidth = bottomToTop;
    design.BetweenLines = betweenLines;
    return design;
}

// The last two fields are the values expected after the call. Some pages have a width of 0, as
// only the height counts here.
struct FillCase {
    const char* name;
    ManuscriptDesign design;
    PaperSize page;
    std::int16_t staves;
    Distance betweenStaves;
};

TEST(FillSpace, SpreadsTheStavesOverTheUsableHeight) {
    // Top to top, the last stave needs 4 * 2000 below its top line: (246200 - 8000) / 9 gives
    // 26466, rounded down so the staves still fit. Bottom to top, all ten heights come off:
    // (246200 - 80000) / 9 gives 18466. The cap grants each stave five line gaps, so 246200 /
    // 10000 lowers thirty to 24.
    const FillCase cases[] = {
        {"ten staves from top to top", Design(10, 20000, 0), kA4, 10, 26466},
        {"ten staves from bottom to top", Design(10, 20000, 1), kA4, 10, 18466},
        {"thirty staves lowered to the cap, bottom to top", Design(30, 20000, 1), kA4, 24, 2356},
        {"thirty staves lowered to the cap, top to top", Design(30, 20000, 0), kA4, 24, 10356},
        {"two staves exactly at the cap", Design(2, 0, 1, 24000), {0, 290800}, 2, 48000},
        {"a count read beyond the cap of a tall page",
         Design(32767, 0, 1, 1),
         {0, 2147483647},
         32767,
         65534},
    };
    for (const FillCase& row : cases) {
        ManuscriptDesign design = row.design;
        ASSERT_TRUE(FillSpace(design, row.page)) << row.name;
        EXPECT_EQ(design.NumberStaves, row.staves) << row.name;
        EXPECT_EQ(design.BetweenStaves, row.betweenStaves) << row.name;
        // With both results copied into the untouched input, the comparison fails if another field
        // has changed.
        ManuscriptDesign rest = row.design;
        rest.NumberStaves = design.NumberStaves;
        rest.BetweenStaves = design.BetweenStaves;
        EXPECT_EQ(design, rest) << row.name << ": only the space and the count may change";
    }
}

TEST(FillStaves, GivesTheLargestCountThatFits) {
    ManuscriptDesign farApart = Design(2, 20000, 0, 1);
    farApart.MarginTop = 0;
    farApart.MarginBottom = 0;
    ManuscriptDesign pageTooShort = Design(2, 20000, 0);
    pageTooShort.MarginTop = 400000;
    // The first stave takes four line gaps and each further one a pitch: 1 + 238200 / 20000 gives
    // 12 top to top, 1 + 238200 / 28000 gives 9 bottom to top. A count of 0 still returns true.
    const FillCase cases[] = {
        {"top to top", Design(10, 20000, 0), kA4, 12, 20000},
        {"bottom to top", Design(10, 20000, 1), kA4, 9, 20000},
        {"above 500 is shown as it is", Design(2, 100, 0, 10), kA4, 2462, 100},
        {"beyond 16 bits shows the largest count",
         Design(2, 1, 1, 1),
         {0, std::numeric_limits<Distance>::max()},
         kMostStaves,
         1},
        {"margins past each other fit no stave", pageTooShort, kA4, 0, 20000},
        {"one stave exactly", farApart, {0, 8}, 1, 20000},
    };
    for (const FillCase& row : cases) {
        ManuscriptDesign design = row.design;
        ASSERT_TRUE(FillStaves(design, row.page)) << row.name;
        EXPECT_EQ(design.NumberStaves, row.staves) << row.name;
        EXPECT_EQ(design.BetweenStaves, row.betweenStaves) << row.name;
    }
}

// Nothing to share, or no pitch: the design stays exactly as it was, and nothing divides by 0.
TEST(FillPage, NothingToShareLeavesTheDesign) {
    ManuscriptDesign marginsPastEachOther = Design(10, 20000, 0);
    marginsPastEachOther.MarginTop = 300000;
    // Taking away two margins of -2^31 adds 2^32 to the height, so the single space would be about
    // 6.4 billion, more than Distance holds.
    ManuscriptDesign hugeMargins = Design(2, 0, 1, 1);
    hugeMargins.MarginTop = std::numeric_limits<Distance>::min();
    hugeMargins.MarginBottom = std::numeric_limits<Distance>::min();
    const struct {
        const char* name;
        ManuscriptDesign design;
        PaperSize page;
    } spaceCases[] = {
        {"one stave", Design(1, 20000, 0), kA4},
        {"no stave", Design(0, 20000, 0), kA4},
        {"a page too short for two staves", Design(10, 20000, 0), {210000, 70000}},
        {"a page too short for one stave", Design(10, 20000, 1), {210000, 60000}},
        {"no space between lines", Design(10, 20000, 0, 0), kA4},
        {"margins past each other", marginsPastEachOther, kA4},
        {"a space beyond any length", hugeMargins, {0, std::numeric_limits<Distance>::max()}},
    };
    for (const auto& row : spaceCases) {
        ManuscriptDesign design = row.design;
        EXPECT_FALSE(FillSpace(design, row.page)) << row.name;
        EXPECT_EQ(design, row.design) << row.name;
    }
    // The pitch is 0 in the first two designs and -9000 + 4 * 2000 = -1000 in the third.
    const ManuscriptDesign stavesCases[] = {
        Design(10, 0, 0),      // top to top with no space: no pitch
        Design(10, 0, 1, 0),   // bottom to top with nothing at all
        Design(10, -9000, 1),  // a negative space from a hand-edited file
    };
    for (const ManuscriptDesign& given : stavesCases) {
        ManuscriptDesign design = given;
        EXPECT_FALSE(FillStaves(design, kA4)) << given.BetweenStaves;
        EXPECT_EQ(design, given);
    }
}

// Whatever the spacing, the count found fits and one stave more does not; the space found fits.
TEST(FillPage, AgreesWithTheFitCheck) {
    for (Distance height : {100000, 297000, 431800}) {
        for (Distance lines : {1, 7, 1000, 2000, 3333}) {
            for (Distance staves : {0, 1, 999, 20000, 54321}) {
                for (std::int16_t bottomToTop : {0, 1}) {
                    const PaperSize page{210000, height};
                    ManuscriptDesign design = Design(5, staves, bottomToTop, lines);
                    // A count of kMostStaves may be capped: at a pitch of 1 over 200000 staves
                    // would fit on A4, so one more would still fit.
                    if (FillStaves(design, page) && design.NumberStaves >= 1 &&
                        design.NumberStaves < kMostStaves) {
                        EXPECT_TRUE(StavesFitPage(page, design));
                        ++design.NumberStaves;
                        EXPECT_FALSE(StavesFitPage(page, design));
                    }
                    design = Design(7, staves, bottomToTop, lines);
                    if (FillSpace(design, page)) {
                        EXPECT_TRUE(StavesFitPage(page, design));
                    }
                }
            }
        }
    }
}

}  // namespace
