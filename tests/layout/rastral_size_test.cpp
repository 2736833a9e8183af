// The rastral sizes: staff heights of the traditional table, the line spacing a quarter of each,
// and numbers outside 0 to 8 refused.
#include <gtest/gtest.h>

#include <optional>

#include "layout/rastral_size.h"

namespace {

TEST(RastralSize, GivesTheTablesHeightsAndAQuarterOfEachAsTheSpacing) {
    const struct {
        int number;
        Distance height;   // micrometres, from the table in millimetres
        Distance spacing;  // a quarter of it
    } rows[] = {
        {0, 9200, 2300}, {1, 7900, 1975}, {3, 7000, 1750}, {5, 6000, 1500}, {8, 3700, 925},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(RastralStaffHeight(row.number), row.height);
        EXPECT_EQ(RastralLineSpacing(row.number), row.spacing);
        EXPECT_EQ(RastralOfLineSpacing(row.spacing), row.number);
    }
}

TEST(RastralSize, EachSizeIsSmallerThanTheOneBefore) {
    for (int number = kLargestRastral + 1; number <= kSmallestRastral; ++number) {
        EXPECT_LT(*RastralStaffHeight(number), *RastralStaffHeight(number - 1)) << number;
    }
}

TEST(RastralSize, NumbersOutsideTheTableAreRefused) {
    for (int number : {-1, 9, 100}) {
        EXPECT_EQ(RastralStaffHeight(number), std::nullopt) << number;
        EXPECT_EQ(RastralLineSpacing(number), std::nullopt) << number;
    }
    // The classic spacing of 2 mm is no rastral size's.
    EXPECT_EQ(RastralOfLineSpacing(2000), std::nullopt);
}

}  // namespace
