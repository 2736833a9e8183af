// The number at the start of a text, under each caller's rules: the digits read, where reading
// stops, and the two ways a long number ends (a cap, or the classic wrap modulo 2^32).
#include "platform/core/number_at_start.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(ReadNumberAtStart, ReadsTheSignAndDigitsItsRulesAllow) {
    const NumberRules profile;
    const NumberRules blanksAndPlus{.skipped = " \t", .signs = "+", .cap = 500};
    const NumberRules digitsOnly{.signs = "", .cap = 2'147'483'648u};
    const struct {
        std::string text;
        NumberRules rules;
        bool negative;
        std::uint64_t magnitude;
        std::size_t digits;
        std::size_t end;
    } rows[] = {
        {"", profile, false, 0, 0, 0},
        {"42", profile, false, 42, 2, 2},
        {"-17 mm", profile, true, 17, 2, 3},
        {"+8x", profile, false, 8, 1, 2},
        // A sign without digits is no number, but reading has passed it.
        {"-", profile, true, 0, 0, 1},
        {"--1", profile, true, 0, 0, 1},
        // Blanks count only where the rules pass over them.
        {" 5", profile, false, 0, 0, 0},
        {" \t 5", blanksAndPlus, false, 5, 1, 4},
        {"   ", blanksAndPlus, false, 0, 0, 3},
        {"-5", blanksAndPlus, false, 0, 0, 0},
        {"+0007", blanksAndPlus, false, 7, 4, 5},
        // A cap stops the magnitude, never the reading: every digit is passed over.
        {"501", blanksAndPlus, false, 500, 3, 3},
        {"99999999999999999999999", blanksAndPlus, false, 500, 23, 23},
        {"2147483648", digitsOnly, false, 2'147'483'648u, 10, 10},
        {"99999999999", digitsOnly, false, 2'147'483'648u, 11, 11},
        {"+1", digitsOnly, false, 0, 0, 0},
        {"12.5", digitsOnly, false, 12, 2, 2},
        // A digit is 0 to 9 only; the byte after '9' and the full-width digits end the number.
        {"1:", profile, false, 1, 1, 1},
        {"1\xef\xbc\x92", profile, false, 1, 1, 1},
        {std::string("3\0"
                     "4",
                     3),
         profile, false, 3, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const NumberAtStart number = ReadNumberAtStart(row.text, row.rules);
        EXPECT_EQ(number.negative, row.negative);
        EXPECT_EQ(number.magnitude, row.magnitude);
        EXPECT_EQ(number.digits, row.digits);
        EXPECT_EQ(number.end, row.end);
    }
}

TEST(ReadNumberAtStart, WithoutACapKeepsTheNumberModulo2To32) {
    const struct {
        std::string text;
        std::uint32_t low32;
    } rows[] = {
        {"4294967295", 4294967295u},
        {"4294967296", 0},
        {"4294967297", 1},
        {"70000", 70000},
        // Beyond 2^64 the low 32 bits are still those of the true number: 10^20 mod 2^32.
        {"100000000000000000000", 1661992960u},
        {"99999999999999999999999999999999", 4294967295u},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(static_cast<std::uint32_t>(ReadNumberAtStart(row.text).magnitude), row.low32);
    }
}

TEST(ReadNumberAtStart, StartsWhereItIsToldAndGivesTheSignedValue) {
    const std::string margins = "10 -20 x";
    const NumberRules rules{.skipped = " ", .cap = 1000};
    const NumberAtStart first = ReadNumberAtStart(margins, rules);
    const NumberAtStart second = ReadNumberAtStart(margins, rules, first.end);
    const NumberAtStart third = ReadNumberAtStart(margins, rules, second.end);
    EXPECT_EQ(first.Value(), 10);
    EXPECT_EQ(second.Value(), -20);
    EXPECT_EQ(third.digits, 0u);
    EXPECT_EQ(third.end, 7u);
    EXPECT_EQ(ReadNumberAtStart(margins, rules, margins.size() + 5).end, margins.size());
}

}  // namespace
