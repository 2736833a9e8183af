// The staff style's text in settings files and on the command line, and its presets.
#include "layout/staff_style.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(StaffStyle, ReadsTheSystemTextOrLeavesTheStyleAsItWas) {
    const struct {
        const char* text;
        bool read;
        const char* written;  // the system as it is written back
    } rows[] = {
        {"5", true, "5"},
        {"5+6t", true, "5+6t"},
        {" 5 + 5 ", true, "5+5"},
        {"6T", true, "6t"},
        {"1+9+4t+5", true, "1+9+4t+5"},
        {"", false, "3+3"},
        {"0", false, "3+3"},
        {"10", false, "3+3"},
        {"5+", false, "3+3"},
        {"+5", false, "3+3"},
        {"5++5", false, "3+3"},
        {"5+5+5+5+5", false, "3+3"},  // more than four staves
        {"t", false, "3+3"},
        {"5tt", false, "3+3"},
        {"5x", false, "3+3"},
        {"-5", false, "3+3"},
        {"4294967301", false, "3+3"},  // 2^32 + 5 must not wrap to 5
    };
    for (const auto& row : rows) {
        StaffStyle style;
        ASSERT_TRUE(ParseSystem(style, "3+3"));
        style.Bars = 4;
        EXPECT_EQ(ParseSystem(style, row.text), row.read) << '"' << row.text << '"';
        EXPECT_EQ(FormatSystem(style), row.written) << '"' << row.text << '"';
        EXPECT_EQ(style.Bars, 4) << "the rest of the style stays";
    }
}

TEST(StaffStyle, JoinWordsReadBack) {
    for (SystemJoin join :
         {SystemJoin::None, SystemJoin::Line, SystemJoin::Brace, SystemJoin::Bracket})
        EXPECT_EQ(JoinNamed(JoinWord(join)), join) << JoinWord(join);
    EXPECT_EQ(JoinWord(SystemJoin::Bracket), "bracket");
    EXPECT_FALSE(JoinNamed("braces"));
    EXPECT_FALSE(JoinNamed(""));
}

TEST(StaffStyle, PresetsAreDistinctAndTheClassicStyleIsTheSingleStaff) {
    std::set<std::string> systems;
    for (const StaffPreset& preset : StaffPresets()) {
        EXPECT_EQ(PresetOf(preset.style), &preset) << preset.name;
        systems.insert(FormatSystem(preset.style) + std::string(JoinWord(preset.style.Join)));
    }
    EXPECT_EQ(systems.size(), StaffPresets().size());
    ASSERT_NE(PresetOf(StaffStyle{}), nullptr);
    EXPECT_EQ(PresetOf(StaffStyle{})->keyword, "single");

    StaffStyle custom;
    ASSERT_TRUE(ParseSystem(custom, "3+2t"));
    EXPECT_EQ(PresetOf(custom), nullptr);
}

TEST(StaffStyle, PresetsGiveTheSystemsMusiciansExpect) {
    const struct {
        const char* keyword;
        const char* system;
        SystemJoin join;
    } rows[] = {
        {"single", "5", SystemJoin::None},         {"piano", "5+5", SystemJoin::Brace},
        {"organ", "5+5+5", SystemJoin::Brace},     {"notation-tab", "5+6t", SystemJoin::Line},
        {"guitar-tab", "6t", SystemJoin::None},    {"bass-tab", "4t", SystemJoin::None},
        {"choir", "5+5+5+5", SystemJoin::Bracket}, {"percussion", "1", SystemJoin::None},
    };
    ASSERT_EQ(StaffPresets().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const StaffPreset& preset = StaffPresets()[i];
        EXPECT_EQ(preset.keyword, rows[i].keyword);
        EXPECT_EQ(FormatSystem(preset.style), rows[i].system) << preset.name;
        EXPECT_EQ(preset.style.Join, rows[i].join) << preset.name;
    }
}

}  // namespace
