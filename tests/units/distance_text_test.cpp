// The text of lengths: the written and read forms in each unit, rejected texts and the limits.
#include "units/distance_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

// One length in micrometres and its text in unit codes 0, 1 and 2.
struct FormatRow {
    Distance d;
    const char* mm;
    const char* cm;
    const char* in;
};

constexpr FormatRow kFormatRows[] = {
    {0, "0 mm", "0 cm", "0 in"},
    {1, "0.001 mm", "0.0001 cm", "0 in"},
    {12, "0.012 mm", "0.0012 cm", "0.0005 in"},
    {150, "0.15 mm", "0.015 cm", "0.0059 in"},
    {2000, "2 mm", "0.2 cm", "0.0787 in"},
    {8467, "8.467 mm", "0.8467 cm", "0.3333 in"},
    {12700, "12.7 mm", "1.27 cm", "0.5 in"},
    {25400, "25.4 mm", "2.54 cm", "1 in"},
    {215900, "215.9 mm", "21.59 cm", "8.5 in"},
    {297000, "297 mm", "29.7 cm", "11.6929 in"},
    {1000000, "1000 mm", "100 cm", "39.3701 in"},
    {2147483647, "2147483.647 mm", "214748.3647 cm", "84546.6003 in"},
};

TEST(FormatDistance, WritesEachUnitAsTheTableGivesIt) {
    for (const FormatRow& row : kFormatRows) {
        SCOPED_TRACE(row.d);
        EXPECT_EQ(FormatDistance(row.d, 0), row.mm);
        EXPECT_EQ(FormatDistance(row.d, 1), row.cm);
        EXPECT_EQ(FormatDistance(row.d, 2), row.in);
    }
}

TEST(FormatDistance, AnyOtherUnitCodeWritesMillimetres) {
    for (UnitCode unit : {UnitCode{3}, UnitCode{-1}, UnitCode{32767}}) {
        EXPECT_EQ(FormatDistance(25400, unit), "25.4 mm");
    }
}

TEST(FormatDistance, FillsTheCallersBufferAndReportsSuccess) {
    char buffer[30];
    // With no zero byte left in the buffer, the comparison below holds only if the function writes
    // its own terminator.
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    EXPECT_TRUE(FormatDistance(buffer, sizeof buffer, 2147483647, 0));
    EXPECT_STREQ(buffer, "2147483.647 mm");
}

TEST(FormatDistance, CutsTextToASmallBufferAndSaysSo) {
    // Six bytes hold five characters and the terminator, so "25.4 mm" is cut after the space.
    char buffer[6];
    EXPECT_FALSE(FormatDistance(buffer, sizeof buffer, 25400, 0));
    EXPECT_STREQ(buffer, "25.4 ");
    // A size of 0 leaves no room even for the terminator, which must count as a failure.
    EXPECT_FALSE(FormatDistance(buffer, 0, 25400, 0));
}

TEST(FormatDistance, WritesANegativeLengthAsASignAndItsMagnitude) {
    EXPECT_EQ(FormatDistance(-1500, 0), "-1.5 mm");
    EXPECT_EQ(FormatDistance(-25400, 2), "-1 in");
    // The magnitude 2147483648 does not fit a signed 32-bit integer, so plain negation before
    // formatting would overflow.
    EXPECT_EQ(FormatDistance(INT32_MIN, 0), "-2147483.648 mm");
}

// The three results differ only where the text names no unit of its own.
struct ParseRow {
    const char* text;
    std::array<Distance, 3> byDefault;  // default unit 0, 1, 2
};

constexpr ParseRow kParseRows[] = {
    {"1 in", {25400, 25400, 25400}},
    {" 12.345 cm ", {123450, 123450, 123450}},
    {"2.5", {2500, 25000, 63500}},
    {".5", {500, 5000, 12700}},
    {".5 mm", {500, 500, 500}},
    {"5.", {5000, 50000, 127000}},
    {"  3  ", {3000, 30000, 76200}},
    {"12mm", {12000, 12000, 12000}},
    {"08.50 cm", {85000, 85000, 85000}},
    {"0.1 in", {2540, 2540, 2540}},
    {"0.0001 in", {2, 2, 2}},
    {"1.23456 mm", {1234, 1234, 1234}},
    {"0.3333 in", {8465, 8465, 8465}},
    {"1 in ", {25400, 25400, 25400}},
    {" 2.5   cm", {25000, 25000, 25000}},
    // A decimal comma is the point.
    {"0,2 mm", {200, 200, 200}},
    {"1,5", {1500, 15000, 38100}},
    {",5 cm", {5000, 5000, 5000}},
    {"5,", {5000, 50000, 127000}},
    {"0,0001 in", {2, 2, 2}},
};

TEST(ParseDistance, ReadsEachTextAsTheTableGivesIt) {
    for (const ParseRow& row : kParseRows) {
        for (UnitCode unit = 0; unit < 3; ++unit) {
            SCOPED_TRACE(std::string(row.text) + " default " + std::to_string(unit));
            // No row expects -7, so a call that returns true without storing a result is noticed.
            Distance d = -7;
            ASSERT_TRUE(ParseDistance(d, row.text, unit));
            EXPECT_EQ(d, row.byDefault[unit]);
        }
    }
}

// The fallback concerns only texts without a unit: "2.5 in" stays 63500 whatever the code.
TEST(ParseDistance, AnyOtherDefaultUnitReadsMillimetres) {
    for (UnitCode unit : {UnitCode{3}, UnitCode{-1}}) {
        Distance d = 0;
        ASSERT_TRUE(ParseDistance(d, "2.5", unit));
        EXPECT_EQ(d, 2500);
        ASSERT_TRUE(ParseDistance(d, "2.5 in", unit));
        EXPECT_EQ(d, 63500);
    }
}

// Blanks are spaces only, units are lower case, signs are refused, and a number has at most one
// point or comma, so grouped thousands such as 1,000.5 fail.
TEST(ParseDistance, RejectsMalformedTextAndLeavesTheResult) {
    // The last text is split into two literals because a 5 directly after \xB7 would be read as
    // part of the hex escape.
    const char* rejected[] = {"",
                              "   ",
                              ".",
                              "mm",
                              "1.2.3",
                              "1 IN",
                              "1 inch",
                              "1 mm x",
                              "1/8 in",
                              "-1 mm",
                              "+1 mm",
                              "1 . 5 mm",
                              "1\tmm",
                              "1 Mm",
                              "\t1 mm",
                              "1 mm\t",
                              ". mm",
                              ",",
                              "1,2,3",
                              "1.2,3",
                              "1,2.3",
                              "1 , 5",
                              "1,000.5",
                              "1\xC2\xB7"
                              "5"};
    for (const char* text : rejected) {
        // Unit 3 is included so that the fallback to millimetres is held to the same rejections.
        for (UnitCode unit = 0; unit < 4; ++unit) {
            SCOPED_TRACE(std::string("\"") + text + "\" default " + std::to_string(unit));
            Distance d = 4321;
            EXPECT_FALSE(ParseDistance(d, text, unit));
            EXPECT_EQ(d, 4321);
        }
    }
}

// The limit is 2147483647 µm, so 2147483.648 mm is one too many and 84546.6004 in, at
// 2147483650.16, is over as well. 4294968 mm is 4294968000 µm, which would wrap to 704 in 32 bits.
TEST(ParseDistance, RejectsLengthsTooLargeForADistance) {
    const char* tooLarge[] = {
        "999999999",
        "4294968 mm",
        "2147483.648 mm",
        "214748.3648 cm",
        "84546.6004 in",
        "84547 in",
        "2147484 mm",
        "99999999999999999999999999999999 mm",
        "18446744073709551617 cm",  // wraps to 1 in 64 bits
    };
    for (const char* text : tooLarge) {
        SCOPED_TRACE(text);
        Distance d = 4321;
        EXPECT_FALSE(ParseDistance(d, text, 0));
        EXPECT_EQ(d, 4321);
    }
}

// These texts lie just inside the limit. The row of leading zeros shows that the value counts, not
// the number of digits.
TEST(ParseDistance, ReadsTheLargestLengthInEachUnit) {
    struct Row {
        const char* text;
        Distance expected;
    };
    const Row rows[] = {
        {"2147483.647 mm", 2147483647},
        {"214748.3647 cm", 2147483647},
        {"84546.6003 in", 2147483647},       // 2147483647.62 µm, truncated
        {"2147483.6479999 mm", 2147483647},  // the extra digits are cut, not rounded
        {"000000000000000000000000000000001 mm", 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Distance d = 0;
        ASSERT_TRUE(ParseDistance(d, row.text, 0));
        EXPECT_EQ(d, row.expected);
    }
}

TEST(ParseDistance, TruncatesFractionsOfAnyLength) {
    // Read through a double, this many nines would round up to 1 and give 1000 instead of 999;
    // gathered into one fixed-width integer, they would overflow it.
    const std::string nines(5000, '9');
    struct Row {
        std::string text;
        Distance expected;
    };
    const Row rows[] = {
        {"0." + nines + " mm", 999},
        {"0." + nines + " in", 25399},
        {"1." + nines + " cm", 19999},
        {"0.00003937 in", 0},    // 0.99999… µm
        {"0.0000393701 in", 1},  // 1.0000005 µm
        {"0." + std::string(4000, '0') + "1 cm", 0},
    };
    for (const Row& row : rows) {
        // Some texts run to thousands of characters, so the trace shows only their start.
        SCOPED_TRACE(row.text.substr(0, 20));
        Distance d = -1;
        ASSERT_TRUE(ParseDistance(d, row.text, 0));
        EXPECT_EQ(d, row.expected);
    }
}

// Millimetre and centimetre texts are exact, so every length reads back unchanged; inch texts
// are within half a ten-thousandth of an inch.
TEST(DistanceText, ReadsBackWhatItWritesOverTheWholeRange) {
    constexpr std::int64_t kLast = 2147483647;
    // The stride shares no factor with 10, so the samples, about 215,000 of them, run through all
    // the final digits.
    constexpr std::int64_t kStride = 9973;
    // A failed ASSERT inside the lambda returns from the lambda only, so the loops below go on
    // with the next length.
    auto check = [](Distance d) {
        for (UnitCode unit : {UnitCode{0}, UnitCode{1}}) {
            const std::string text = FormatDistance(d, unit);
            // The longest texts, such as "2147483.647 mm", have 14 characters.
            ASSERT_LE(text.size(), 14u) << text;
            Distance back = -1;
            // The default unit differs from the one written, here and for inches below, so a
            // nonzero text that lost its unit would read back as another length.
            ASSERT_TRUE(ParseDistance(back, text, 2)) << text;
            ASSERT_EQ(back, d) << text;
        }
        const std::string inches = FormatDistance(d, 2);
        ASSERT_LE(inches.size(), 14u) << inches;
        Distance back = -1;
        ASSERT_TRUE(ParseDistance(back, inches, 0)) << inches;
        // Rounding to 0.0001 in, which is 2.54 µm, shifts the length by at most 1.27 µm, and
        // reading cuts off less than 1 more, so whole micrometres differ by 2 at most. The
        // subtraction is done in 64 bits.
        ASSERT_LE(std::abs(std::int64_t{back} - d), 2) << inches;
    };
    // The counter is 64 bits wide because its last step goes past the largest Distance.
    for (std::int64_t d = 0; d <= kLast; d += kStride) {
        check(static_cast<Distance>(d));
    }
    // The stride leaves gaps, so the last and the first 20001 lengths are tried one by one: the
    // limit lies at one end, and fractions with leading zeros at the other.
    for (std::int64_t d = kLast - 20000; d <= kLast; ++d) {
        check(static_cast<Distance>(d));
    }
    for (Distance d = 0; d <= 20000; ++d) {
        check(d);
    }
}

}  // namespace
