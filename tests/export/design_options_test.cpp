// korvel-export's lengths as they reach the design: a decimal comma, and the four margins parted
// by commas or semicolons.
#include "export/design_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/staff_style.h"

#include "platform/ui/application.h"
#include "resources/resources.h"

namespace {

// Feeds option texts to the design functions and compares the resulting fields in micrometres.
// Each row starts from a default ManuscriptDesign, applies its edits with ApplyDesignEdits and
// reads back either the changed fields or the error text. The unit codes are passed as the unit
// for numbers that carry none; a unit in the text wins, so "0,2 mm" gives 200 even when
// centimetres are passed.
constexpr UnitCode kMillimetres = 0;
constexpr UnitCode kCentimetres = 1;

// The order is the one the --margins text uses, and the rows fill this struct by position, so
// reordering the fields would silently swap expected values.
struct Margins {
    Distance left;
    Distance right;
    Distance top;
    Distance bottom;
};

Margins MarginsOf(const ManuscriptDesign& design) {
    return {design.MarginLeft, design.MarginRight, design.MarginTop, design.MarginBottom};
}

// Keeps an application object alive while the design functions run, a new one for each test.
class DesignOptionsTest : public ::testing::Test {
  protected:
    TApplication App{"Korvel", KorvelResources()};
};

TEST_F(DesignOptionsTest, ACommaInALengthIsTheDecimalPoint) {
    const struct {
        std::string option;
        std::string text;
        // A pointer to member lets one loop check a different field in each row.
        Distance ManuscriptDesign::*field;
        // In micrometres: "12,5" read as centimetres is 125000, and ",15mm", with no digit before
        // the comma, is 150.
        Distance expected;
    } rows[] = {
        {"--between-lines", "0,2 mm", &ManuscriptDesign::BetweenLines, 200},
        {"--between-staves", "12,5", &ManuscriptDesign::BetweenStaves, 125000},
        {"--line-width", ",15mm", &ManuscriptDesign::LineWidth, 150},
        {"--margin-top", "1,5", &ManuscriptDesign::MarginTop, 15000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option + " " + row.text);
        // A new design for each row, so a value set by an earlier row can't hide an edit that did
        // nothing.
        ManuscriptDesign design;
        std::string error;
        ASSERT_TRUE(ApplyDesignEdits({{row.option, row.text}}, kCentimetres, design, error))
            << error;
        EXPECT_EQ(design.*row.field, row.expected);
    }
}

TEST_F(DesignOptionsTest, MarginsArePartedByThreeCommasOrBySemicolons) {
    // Three commas part four margins, so "1,2,5,3" is 1, 2, 5 and 3 cm, while the single comma of
    // "0,5" is a decimal one and the length serves all four sides. Once a semicolon appears,
    // commas are decimal: "0,5;1,5;2;2,5" is 500, 1500, 2000 and 2500. Units may differ between
    // parts, and parts without one take the unit passed in.
    const struct {
        std::string text;
        UnitCode unit;
        Margins expected;
    } rows[] = {
        {"15mm,15mm,20mm,20mm", kMillimetres, {15000, 15000, 20000, 20000}},
        {"1,2,5,3", kCentimetres, {10000, 20000, 50000, 30000}},
        {"0,5mm", kMillimetres, {500, 500, 500, 500}},  // one length with a decimal comma
        {"0,5", kCentimetres, {5000, 5000, 5000, 5000}},
        {"0,5;1,5;2;2,5", kMillimetres, {500, 1500, 2000, 2500}},
        {"1 cm; 2,5 mm ;3;4", kMillimetres, {10000, 2500, 3000, 4000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ManuscriptDesign design;
        std::string error;
        ASSERT_TRUE(ApplyDesignEdits({{"--margins", row.text}}, row.unit, design, error)) << error;
        const Margins got = MarginsOf(design);
        EXPECT_EQ(got.left, row.expected.left);
        EXPECT_EQ(got.right, row.expected.right);
        EXPECT_EQ(got.top, row.expected.top);
        EXPECT_EQ(got.bottom, row.expected.bottom);
    }
}

TEST_F(DesignOptionsTest, MarginsThatCannotBePartedAreRefusedWithTheWayToWriteThem) {
    const std::string kHow =
        "give one length for all four margins, or four as left,right,top,bottom";
    // Two commas fit neither reading, and "7;" leaves an empty second part. The text with seven
    // commas could be four decimal lengths, so its message adds the hint about semicolons.
    const struct {
        std::string text;
        std::string error;
    } rows[] = {
        {"1,5,2", "--margins \"1,5,2\": " + kHow},
        {"0,5mm,0,5mm,1,5mm,1,5mm", "--margins \"0,5mm,0,5mm,1,5mm,1,5mm\": " + kHow +
                                        " (left;right;top;bottom when they have decimal commas)"},
        {"1;2;3", "--margins \"1;2;3\": " + kHow},
        {"7;", "--margins \"7;\": " + kHow},
        {"1;2;3;4;5", "--margins \"1;2;3;4;5\": " + kHow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ManuscriptDesign design;
        std::string error;
        EXPECT_FALSE(ApplyDesignEdits({{"--margins", row.text}}, kMillimetres, design, error));
        EXPECT_EQ(error, row.error);
        // A refused edit must leave the design equal to a default one, with no margin half
        // applied.
        EXPECT_EQ(design, ManuscriptDesign{}) << "nothing read";
    }
}

// A preset's staves stand six line spaces apart: at the default 2 mm between lines, measured from
// top line to top line, that is 12 mm of room and a 8 mm stave, 20 mm.
TEST_F(DesignOptionsTest, StaffStyleOptionsApplyInTheOrderGiven) {
    const struct {
        std::vector<DesignEdit> edits;
        const char* system;
        Distance space;
        std::int16_t bars;
        SystemJoin join;
    } rows[] = {
        {{{"--preset", "Piano"}}, "5+5", 20000, 0, SystemJoin::Brace},
        {{{"--preset", "choir"}, {"--bars", "8"}}, "5+5+5+5", 20000, 8, SystemJoin::Bracket},
        // A preset keeps the design's bars: it sets the staves, their join and their spacing.
        {{{"--bars", "8"}, {"--preset", "choir"}}, "5+5+5+5", 20000, 8, SystemJoin::Bracket},
        {{{"--preset", "choir"}, {"--join", "none"}}, "5+5+5+5", 20000, 0, SystemJoin::None},
        {{{"--join", "none"}, {"--preset", "choir"}}, "5+5+5+5", 20000, 0, SystemJoin::Bracket},
        {{{"--system", "5+6T"}, {"--join", "line"}, {"--system-space", "1,5"}},
         "5+6t",
         15000,
         0,
         SystemJoin::Line},
        {{{"--preset", "piano"}, {"--system", "4t"}}, "4t", 20000, 0, SystemJoin::Brace},
        {{{"--bars", "64"}, {"--join", "BRACKET"}}, "5", 10000, 64, SystemJoin::Bracket},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.system);
        ManuscriptDesign design;
        std::string error;
        ASSERT_TRUE(ApplyDesignEdits(row.edits, kCentimetres, design, error)) << error;
        EXPECT_EQ(FormatSystem(design.Style), row.system);
        EXPECT_EQ(design.Style.SystemSpace, row.space);
        EXPECT_EQ(design.Style.Bars, row.bars);
        EXPECT_EQ(design.Style.Join, row.join);
    }
}

// A preset's staves stand six line spaces of the final design apart, whichever option changes
// the line spacing or the way of measuring after it; only a --system-space after it overrides
// that. Top to top the space also spans the 4-space stave above it.
TEST_F(DesignOptionsTest, APresetSpacesItsStavesInTheFinalDesign) {
    const struct {
        std::vector<DesignEdit> edits;
        Distance space;
        const char* preset;  // the preset the style still is, "" for none
    } rows[] = {
        {{{"--preset", "piano"}, {"--between-lines", "2.5mm"}}, 6 * 2500 + 4 * 2500, "piano"},
        {{{"--between-lines", "2.5mm"}, {"--preset", "piano"}}, 6 * 2500 + 4 * 2500, "piano"},
        {{{"--preset", "piano"}, {"--from-bottom-to-top", ""}}, 6 * 2000, "piano"},
        {{{"--preset", "choir"}, {"--between-lines", "3mm"}, {"--from-bottom-to-top", ""}},
         6 * 3000,
         "choir"},
        {{{"--from-bottom-to-top", ""}, {"--preset", "organ"}, {"--from-top-to-top", ""}},
         6 * 2000 + 4 * 2000,
         "organ"},
        {{{"--preset", "piano"}, {"--system-space", "15mm"}, {"--between-lines", "2.5mm"}},
         15000,
         ""},
        {{{"--system-space", "15mm"}, {"--preset", "piano"}, {"--between-lines", "1.5mm"}},
         6 * 1500 + 4 * 1500,
         "piano"},
        {{{"--preset", "piano"},
          {"--system-space", "15mm"},
          {"--preset", "organ"},
          {"--between-lines", "2.5mm"}},
         6 * 2500 + 4 * 2500,
         "organ"},
        {{{"--preset", "notation-tab"}, {"--tab-spacing", "2"}, {"--between-lines", "2.5mm"}},
         6 * 2500 + 4 * 2500,  // the staff is above: the tablature's spacing does not count
         "notation-tab"},
        // Staves typed into a single stave's system stand as a preset's do, unless the space
        // inside is given, before or after.
        {{{"--system", "5+5"}}, 6 * 2000 + 4 * 2000, ""},
        // Without the preset's clef (the treble clef with an 8 below) it is no preset.
        {{{"--system", "5+6t"}, {"--join", "line"}}, 6 * 2000 + 4 * 2000, ""},
        {{{"--system", "5+6t"}, {"--join", "line"}, {"--clefs", "treble8"}},
         6 * 2000 + 4 * 2000,
         "notation-tab"},
        {{{"--system", "5+5"}, {"--between-lines", "2.5mm"}, {"--from-bottom-to-top", ""}},
         6 * 2500,
         ""},
        {{{"--system", "5+5"}, {"--system-space", "15mm"}}, 15000, ""},
        {{{"--system-space", "15mm"}, {"--system", "5+5"}}, 15000, ""},
        {{{"--preset", "guitar-tab"}, {"--system", "5+6t"}}, 6 * 2000 + 4 * 2000, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.space));
        ManuscriptDesign design;
        std::string error;
        ASSERT_TRUE(ApplyDesignEdits(row.edits, kMillimetres, design, error)) << error;
        EXPECT_EQ(design.Style.SystemSpace, row.space);
        const StaffPreset* preset = PresetOf(design);
        EXPECT_EQ(preset == nullptr ? "" : std::string(preset->keyword), row.preset);
    }
}

// The engraver's options, words in any case, each as the style holds it.
TEST_F(DesignOptionsTest, EngravingOptionsReachTheStyle) {
    const struct {
        std::vector<DesignEdit> edits;
        BarLineSpan barLines;
        std::int16_t tabSpacing;
        std::int16_t braceFirst;
        std::int16_t braceLast;
        Distance barLineWidth;
    } rows[] = {
        {{{"--bar-lines", "SYSTEM"}}, BarLineSpan::System, 1500, 0, 0, 0},
        {{{"--bar-lines", "Between"}}, BarLineSpan::BetweenStaves, 1500, 0, 0, 0},
        {{{"--bar-lines", "staves"}, {"--bar-lines", "join"}},
         BarLineSpan::FollowJoin,
         1500,
         0,
         0,
         0},
        {{{"--tab-spacing", "1,25"}}, BarLineSpan::FollowJoin, 1250, 0, 0, 0},
        {{{"--tab-spacing", "0.5"}, {"--tab-spacing", "4"}},
         BarLineSpan::FollowJoin,
         4000,
         0,
         0,
         0},
        {{{"--preset", "organ"}, {"--brace-staves", "2-3"}},
         BarLineSpan::FollowJoin,
         1500,
         2,
         3,
         0},
        {{{"--preset", "organ"}, {"--brace-staves", ""}}, BarLineSpan::FollowJoin, 1500, 0, 0, 0},
        {{{"--brace-staves", "2-3"}, {"--preset", "organ"}},
         BarLineSpan::FollowJoin,
         1500,
         1,
         2,
         0},
        {{{"--bar-line-width", "0,3"}}, BarLineSpan::FollowJoin, 1500, 0, 0, 300},
        {{{"--bar-line-width", "0.3mm"}, {"--preset", "piano"}},
         BarLineSpan::FollowJoin,
         1500,
         0,
         0,
         300},  // the preset keeps the width, as it keeps the tablature's spacing
        {{{"--tab-spacing", "2"}, {"--preset", "guitar-tab"}},
         BarLineSpan::FollowJoin,
         2000,
         0,
         0,
         0},
        {{{"--bar-lines", "system"}, {"--preset", "piano"}},
         BarLineSpan::FollowJoin,
         1500,
         0,
         0,
         0},  // but bars as its join does
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edits.front().option + " " + row.edits.front().text);
        ManuscriptDesign design;
        std::string error;
        ASSERT_TRUE(ApplyDesignEdits(row.edits, kMillimetres, design, error)) << error;
        EXPECT_EQ(design.Style.BarLines, row.barLines);
        EXPECT_EQ(design.Style.TabSpacing, row.tabSpacing);
        EXPECT_EQ(design.Style.BraceFirst, row.braceFirst);
        EXPECT_EQ(design.Style.BraceLast, row.braceLast);
        EXPECT_EQ(design.Style.BarLineWidth, row.barLineWidth);
    }
}

TEST_F(DesignOptionsTest, StaffStyleTextsRefusedSayWhatIsTaken) {
    const struct {
        DesignEdit edit;
        std::string starts;  // the message begins with the option and its text
        std::string holds;   // and says what the option takes
    } rows[] = {
        {{"--system", "5+10"}, "--system \"5+10\": ", "1 to 4 staves of 1 to 9 lines"},
        {{"--system", "5+5+5+5+5"}, "--system \"5+5+5+5+5\": ", "joined by +"},
        {{"--preset", "harp"}, "--preset \"harp\": ", "piano organ notation-tab"},
        {{"--join", "braces"}, "--join \"braces\": ", "none, line, brace or bracket"},
        {{"--bars", "65"}, "--bars \"65\": ", "64"},
        {{"--bars", "-1"}, "--bars \"-1\": ", ""},
        {{"--system-space", "12 parsecs"}, "--system-space \"12 parsecs\": ", ""},
        {{"--bar-lines", "bars"}, "--bar-lines \"bars\": ", "join, system, staves or between"},
        {{"--tab-spacing", "0.499"}, "--tab-spacing \"0.499\": ", "from 0.5 to 4, such as 1.5"},
        {{"--tab-spacing", "1.2345"}, "--tab-spacing \"1.2345\": ", "from 0.5 to 4"},
        {{"--tab-spacing", "two"}, "--tab-spacing \"two\": ", "ratio"},
        {{"--brace-staves", "3-2"}, "--brace-staves \"3-2\": ", "such as 2-3"},
        {{"--brace-staves", "1-5"}, "--brace-staves \"1-5\": ", "to 4"},
        {{"--bar-line-width", "1 pt"}, "--bar-line-width \"1 pt\": ", "distance"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edit.option + " " + row.edit.text);
        ManuscriptDesign design;
        std::string error;
        EXPECT_FALSE(ApplyDesignEdits({row.edit}, kMillimetres, design, error));
        EXPECT_EQ(error.rfind(row.starts, 0), 0u) << error;
        EXPECT_NE(error.find(row.holds), std::string::npos) << error;
        EXPECT_GT(error.size(), row.starts.size()) << error;
        EXPECT_EQ(design, ManuscriptDesign{}) << "nothing changed";
    }
}

TEST_F(DesignOptionsTest, FillPageCountsSystems) {
    ManuscriptDesign design;
    std::string error;
    ASSERT_TRUE(
        ApplyDesignEdits({{"--preset", "piano"}, {"--staves", "12"}}, kMillimetres, design, error));
    std::vector<std::string> notes;
    ASSERT_TRUE(ApplyFills({"--fill-space"}, {210000, 297000}, kMillimetres, design, notes, error))
        << error;
    // 246.2 mm between the margins; a grand staff is 28 mm tall with 12 mm inside, so at least
    // 15 mm (a quarter more) between systems: (246.2 + 15) / (28 + 15) = 6.07, six of them.
    EXPECT_EQ(design.NumberStaves, 6) << "six grand staves on A4";
    EXPECT_TRUE(notes.empty());
    // The rest shared out: (246.2 - 6 x 28) / 5 = 15.64 mm between systems, 43.64 mm from top
    // line to top line, the last bottom line on the bottom margin.
    EXPECT_EQ(design.BetweenStaves, 43640) << "as the dialog's field shows it";
}

}  // namespace

namespace {

// A style from the command line whose systems would stand too close gets a quarter more room
// between them than inside them, as the Staff Style dialog does, unless the space between staves
// is given as well.
TEST_F(DesignOptionsTest, AStyleKeepsTheRoomBetweenSystemsUnlessTheSpaceIsGiven) {
    const struct {
        std::vector<DesignEdit> edits;
        Distance betweenStaves;
    } rows[] = {
        // 20 mm inside, 8 mm a stave, 12 mm room: 28 mm a system and 12 x 1.25 = 15 mm between.
        {{{"--preset", "piano"}}, 28000 + 15000},
        {{{"--preset", "choir"}}, 68000 + 15000},  // three 20 mm spaces and a stave
        // 2.5 mm between lines: 10 mm staves 15 mm apart, 35 mm a system, 18.75 mm between.
        {{{"--preset", "piano"}, {"--between-lines", "2.5mm"}}, 35000 + 18750},
        // 8 mm from bottom line to top line, 24 mm a system; 20 mm between is room enough.
        {{{"--preset", "piano"}, {"--system-space", "8mm"}, {"--from-bottom-to-top", ""}}, 20000},
        {{{"--preset", "piano"}, {"--between-staves", "25mm"}}, 25000},
        {{{"--between-staves", "25mm"}, {"--preset", "piano"}}, 25000},
        {{{"--preset", "single"}}, 20000},
        {{{"--bars", "4"}}, 20000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edits.front().option + " " + row.edits.front().text);
        ManuscriptDesign design;
        std::string error;
        ASSERT_TRUE(ApplyDesignEdits(row.edits, kMillimetres, design, error)) << error;
        EXPECT_EQ(design.BetweenStaves, row.betweenStaves);
    }
}

}  // namespace
