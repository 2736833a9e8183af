// The Staff Style dialog's validators: what may be typed in the system, bars and tablature
// boxes, and which finished texts they take.
#include "layout/system_validator.h"

#include <gtest/gtest.h>

#include <string>

#include "layout/bars_validator.h"
#include "layout/tab_spacing_validator.h"

namespace {

TEST(SystemValidatorTest, LetsOnlyTheCharactersOfASystemBeTyped) {
    const struct {
        const char* typed;
        bool kept;
    } rows[] = {
        {"", true},
        {"5", true},
        {"5+", true},
        {"5+6t", true},
        {"5 + 6t", true},
        {"12", true},
        {"++", true},
        {"5x", false},
        {"5T", false},
        {"5-6", false},
        {"5;6", false},
        {"5\t6", false},
        {"tab", false},
        {"5+6t/", false},
        // A group's braces and brackets, and a smaller stave's size after a colon.
        {"5+{5+5}", true},
        {"[5+5]+{5", true},
        {"5:0.75", true},
        {"5:0,75", true},
        {"5(5)", false},
        {"5:3/4", false},
    };
    for (const auto& row : rows) {
        SystemValidator validator;
        std::string text = row.typed;
        EXPECT_EQ(validator.IsValidInput(text, false), row.kept) << row.typed;
        EXPECT_EQ(text, row.typed) << "the text is never filled in";
    }
}

TEST(SystemValidatorTest, IsValidExactlyForOneToFourStavesOfOneToNineLines) {
    const struct {
        const char* text;
        bool valid;
    } rows[] = {
        {"5", true},       {"1", true},          {"9t", true},   {"5+6t", true},
        {" 5 + 5 ", true}, {"5+5+5+5", true},    {"", false},    {"0", false},
        {"10", false},     {"5+5+5+5+5", false}, {"5+", false},  {"+5", false},
        {"5++5", false},   {"t", false},         {"5tt", false}, {"5 5", false},
    };
    for (const auto& row : rows) {
        SystemValidator validator;
        EXPECT_EQ(validator.IsValid(row.text), row.valid) << row.text;
    }
}

// The bars take digits alone while typing ("-1" and "4x" cannot be meant as a count), and 0 to 64
// when finished. The tablature spacing takes the characters of a decimal ratio while typing, and
// 0.5 to 4 with up to three decimals when finished.
TEST(StyleFieldValidatorsTest, TakeWhatTheirFieldsMean) {
    const struct {
        bool bars;
        const char* text;
        bool typed;
        bool finished;
    } rows[] = {
        {true, "0", true, true},        {true, "64", true, true},
        {true, "65", true, false},      {true, "", true, false},
        {true, "-1", false, false},     {true, "4x", false, false},
        {true, "4.5", false, false},    {true, "+4", false, true},
        {false, "1.5", true, true},     {false, "1,25", true, true},
        {false, "0.5", true, true},     {false, "4", true, true},
        {false, "0.499", true, false},  {false, "4.001", true, false},
        {false, "1.2345", true, false}, {false, "1.5.", true, false},
        {false, "1.", true, false},     {false, "1.5x", false, false},
        {false, "-1", false, false},    {false, "", true, false},
    };
    for (const auto& row : rows) {
        BarsValidator bars;
        TabSpacingValidator tab;
        TValidator& validator = row.bars ? static_cast<TValidator&>(bars) : tab;
        std::string text = row.text;
        EXPECT_EQ(validator.IsValidInput(text, false), row.typed) << row.text;
        EXPECT_EQ(text, row.text) << "the text is never filled in";
        EXPECT_EQ(validator.IsValid(row.text), row.finished) << row.text;
        EXPECT_FALSE(validator.ReportsRefusedInput()) << "reporting is the field's choice";
    }
}

}  // namespace
