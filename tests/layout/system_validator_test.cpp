// The system field's validator: what may be typed, and which finished texts are systems.
#include "layout/system_validator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SystemValidatorTest, LetsOnlyTheCharactersOfASystemBeTyped) {
    const struct {
        const char* typed;
        bool kept;
    } rows[] = {
        {"", true},     {"5", true},     {"5+", true},   {"5+6t", true},   {"5 + 6t", true},
        {"12", true},   {"++", true},    {"5x", false},  {"5T", false},    {"5-6", false},
        {"5,6", false}, {"5\t6", false}, {"tab", false}, {"5+6t.", false},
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

}  // namespace
