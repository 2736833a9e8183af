// The staff style's text in settings files and on the command line, and its presets.
#include "layout/staff_style.h"

#include "layout/design.h"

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
    ManuscriptDesign design;
    for (const StaffPreset& preset : StaffPresets()) {
        design.Style = preset.style;
        EXPECT_EQ(PresetOf(design), &preset) << preset.name;
        systems.insert(FormatSystem(preset.style) + std::string(JoinWord(preset.style.Join)));
    }
    EXPECT_EQ(systems.size(), StaffPresets().size());
    design.Style = StaffStyle{};
    ASSERT_NE(PresetOf(design), nullptr);
    EXPECT_EQ(PresetOf(design)->keyword, "single");

    ASSERT_TRUE(ParseSystem(design.Style, "3+2t"));
    EXPECT_EQ(PresetOf(design), nullptr);
}

// A preset's staves stand its room in line spaces apart, measured as the design measures, and
// the design's bars and tablature spacing stay; the preset is recognised at any spacing.
TEST(StaffStyle, PresetsFollowTheDesignsLineSpacingAndMeasure) {
    const StaffPreset& piano = StaffPresets()[1];
    ASSERT_EQ(piano.keyword, "piano");
    const struct {
        const char* name;
        Distance betweenLines;
        std::int16_t addStaffWidth;
        Distance systemSpace;
    } rows[] = {
        {"2 mm, top to top", 2000, 0, 20000},
        {"2 mm, bottom to top", 2000, 1, 12000},
        {"1.5 mm, top to top", 1500, 0, 15000},
        {"2.5 mm, bottom to top", 2500, 1, 15000},
    };
    for (const auto& row : rows) {
        ManuscriptDesign design;
        design.BetweenLines = row.betweenLines;
        design.AddStaffWidth = row.addStaffWidth;
        design.Style.Bars = 4;
        design.Style.TabSpacing = 1250;
        design.Style = PresetStyle(piano, design);
        EXPECT_EQ(design.Style.SystemSpace, row.systemSpace) << row.name;
        EXPECT_EQ(design.Style.Bars, 4) << row.name;
        EXPECT_EQ(design.Style.TabSpacing, 1250) << row.name;
        EXPECT_EQ(PresetOf(design), &piano) << row.name;
    }
}

TEST(StaffStyle, BarLineWordsBraceStavesAndTabSpacingReadBack) {
    for (BarLineSpan span : {BarLineSpan::FollowJoin, BarLineSpan::System, BarLineSpan::EachStave,
                             BarLineSpan::BetweenStaves})
        EXPECT_EQ(BarLineNamed(BarLineWord(span)), span) << BarLineWord(span);
    EXPECT_FALSE(BarLineNamed("through"));

    StaffStyle style;
    ASSERT_TRUE(ParseBraceStaves(style, " 1 - 2 "));
    EXPECT_EQ(FormatBraceStaves(style), "1-2");
    ASSERT_TRUE(ParseBraceStaves(style, "3"));
    EXPECT_EQ(FormatBraceStaves(style), "3-3");
    for (const char* wrong : {"0-2", "2-1", "1-5", "a", "1-", "-2", "1-2-3"}) {
        StaffStyle kept = style;
        EXPECT_FALSE(ParseBraceStaves(kept, wrong)) << wrong;
        EXPECT_EQ(kept, style) << wrong;
    }
    ASSERT_TRUE(ParseBraceStaves(style, ""));
    EXPECT_EQ(style.BraceFirst, 0);

    const struct {
        const char* text;
        std::int16_t thousandths;
        const char* shown;
    } ratios[] = {{"1.5", 1500, "1.5"},  {"1,25", 1250, "1.25"}, {" 2 ", 2000, "2"},
                  {"0.5", 500, "0.5"},   {"4", 4000, "4"},       {"1.125", 1125, "1.125"},
                  {"1.05", 1050, "1.05"}};
    for (const auto& row : ratios) {
        std::int16_t read = 0;
        ASSERT_TRUE(ParseTabSpacing(row.text, read)) << row.text;
        EXPECT_EQ(read, row.thousandths) << row.text;
        EXPECT_EQ(FormatTabSpacing(read), row.shown) << row.text;
    }
    for (const char* wrong : {"0.4", "4.001", "1.", ".5", "1.2345", "x", "", "1.5x", "-1"}) {
        std::int16_t read = 1500;
        EXPECT_FALSE(ParseTabSpacing(wrong, read)) << wrong;
        EXPECT_EQ(read, 1500) << wrong;
    }
}

TEST(StaffStyle, PresetsGiveTheSystemsMusiciansExpect) {
    // Each with the clefs its players read: the choir's tenors and the guitar an octave below
    // the treble clef, the bass guitar's notation in the bass clef.
    const struct {
        const char* keyword;
        const char* system;
        SystemJoin join;
        const char* clefs;
    } rows[] = {
        {"single", "5", SystemJoin::None, ""},
        {"piano", "5+5", SystemJoin::Brace, "treble+bass"},
        {"organ", "5+5+5", SystemJoin::Brace, "treble+bass+bass"},
        {"notation-tab", "5+6t", SystemJoin::Line, "treble8+none"},
        {"guitar-tab", "6t", SystemJoin::None, ""},
        {"bass-tab", "4t", SystemJoin::None, ""},
        {"choir", "5+5+5+5", SystemJoin::Bracket, "treble+treble+treble8+bass"},
        {"percussion", "1", SystemJoin::None, "percussion"},
        {"bass-notation-tab", "5+4t", SystemJoin::Line, "bass+none"},
    };
    ASSERT_EQ(StaffPresets().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const StaffPreset& preset = StaffPresets()[i];
        EXPECT_EQ(preset.keyword, rows[i].keyword);
        EXPECT_EQ(FormatSystem(preset.style), rows[i].system) << preset.name;
        EXPECT_EQ(preset.style.Join, rows[i].join) << preset.name;
        EXPECT_EQ(FormatClefs(preset.style), rows[i].clefs) << preset.name;
        EXPECT_EQ(FirstRefusedClef(preset.style), -1) << preset.name;
    }
}

}  // namespace
