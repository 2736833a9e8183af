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
        {"voice-piano", "5+{5+5}", SystemJoin::Line, "treble+treble+bass"},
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

// A system's text with its groups and smaller staves: read, written back as it reads, and the
// joined staves the marks are drawn from.
TEST(StaffStyle, GroupsAndSmallerStavesReadAndWriteBack) {
    const struct {
        const char* text;
        const char* written;
        int staves;
        std::vector<StaveGroup> groups;
        std::vector<std::int16_t> sizes;
    } rows[] = {
        {"5+{5+5}", "5+{5+5}", 3, {{1, 2, SystemJoin::Brace}}, {1000, 1000, 1000}},
        {"[5+5]+{5+5}",
         "[5+5]+{5+5}",
         4,
         {{0, 1, SystemJoin::Bracket}, {2, 3, SystemJoin::Brace}},
         {1000, 1000, 1000, 1000}},
        {" 5:0.75 + { 5 + 5 } ", "5:0.75+{5+5}", 3, {{1, 2, SystemJoin::Brace}}, {750, 1000, 1000}},
        {"5:0,5+6t", "5:0.5+6t", 2, {}, {500, 1000}},
        {"{5+5+5+5}", "{5+5+5+5}", 4, {{0, 3, SystemJoin::Brace}}, {1000, 1000, 1000, 1000}},
        {"5:1+5", "5+5", 2, {}, {1000, 1000}},
    };
    for (const auto& row : rows) {
        StaffStyle style;
        ASSERT_TRUE(ParseSystem(style, row.text)) << row.text;
        EXPECT_EQ(style.StaveCount, row.staves) << row.text;
        EXPECT_EQ(FormatSystem(style), row.written) << row.text;
        EXPECT_EQ(JoinedGroups(style), row.groups) << row.text;
        for (int i = 0; i < row.staves; ++i)
            EXPECT_EQ(style.Staves[i].Size, row.sizes[i]) << row.text << " stave " << i;
        StaffStyle again;
        ASSERT_TRUE(ParseSystem(again, FormatSystem(style))) << row.text;
        EXPECT_EQ(again, style) << row.text;
    }
    // Unclosed, nested, mismatched or one-stave groups, and sizes out of a half to the full.
    for (const char* wrong : {"{5+5", "5+5}", "{5}+5", "{[5+5]}", "{5+5]", "[5+{5]+5}", "{5+{5+5}}",
                              "5:0.4", "5:1.25", "5:", "5:x", ":0.75", "{}+5", "{5+5}+{5+5}+5"}) {
        StaffStyle style;
        style.StaveCount = 2;
        EXPECT_FALSE(ParseSystem(style, wrong)) << wrong;
        EXPECT_EQ(style.StaveCount, 2) << wrong << ": the style stays as it was";
    }
}

// Without groups the system's own join says what is joined, as before; groups take its place,
// and only a system line (or none) may join a system that has them.
TEST(StaffStyle, TheSystemsJoinGivesItsGroupsUnlessTheTextHasThem) {
    StaffStyle piano = StaffPresets()[1].style;
    ASSERT_EQ(piano.Join, SystemJoin::Brace);
    EXPECT_EQ(JoinedGroups(piano), (std::vector<StaveGroup>{{0, 1, SystemJoin::Brace}}));
    StaffStyle choir;
    ASSERT_TRUE(ParseSystem(choir, "5+5+5+5"));
    choir.Join = SystemJoin::Bracket;
    EXPECT_EQ(JoinedGroups(choir), (std::vector<StaveGroup>{{0, 3, SystemJoin::Bracket}}));
    choir.Join = SystemJoin::Line;
    EXPECT_TRUE(JoinedGroups(choir).empty());
    StaffStyle organ = piano;
    ASSERT_TRUE(ParseSystem(organ, "5+5+5"));
    organ.BraceFirst = 1;
    organ.BraceLast = 2;
    EXPECT_EQ(JoinedGroups(organ), (std::vector<StaveGroup>{{0, 1, SystemJoin::Brace}}));

    StaffStyle voice;
    ASSERT_TRUE(ParseSystem(voice, "5+{5+5}"));
    for (const auto& [join, fits] : {std::pair{SystemJoin::None, true},
                                     {SystemJoin::Line, true},
                                     {SystemJoin::Brace, false},
                                     {SystemJoin::Bracket, false}}) {
        voice.Join = join;
        EXPECT_EQ(JoinFitsGroups(voice), fits) << JoinWord(join);
        EXPECT_EQ(JoinedGroups(voice), (std::vector<StaveGroup>{{1, 2, SystemJoin::Brace}}));
    }
    choir.Join = SystemJoin::Bracket;
    EXPECT_TRUE(JoinFitsGroups(choir)) << "a system with no groups takes any join";
}

}  // namespace
