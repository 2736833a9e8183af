// The staff style's keys in the settings file: each read or kept at its default, written only
// where it says something, a system that cannot be read giving the classic style whole, and a
// stored design whose staves would meet read at the nearest sound spacing.
#include <QDir>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layout/stave_geometry.h"
#include "settings/settings_file.h"
#include "support/case_names.h"
#include "support/program_settings_file.h"
#include "support/temp_folder.h"

using namespace std::string_literals;

namespace {

constexpr char kName[] = "korvel.ini";

// What one read of a file gives: the design and what the reader says of it.
struct Reading {
    ManuscriptDesign design;
    bool styleUnreadable = false;
    std::vector<std::string> unreadable = {};
    bool corrected = false;
};

Reading ReadFile(const std::string& text) {
    Beside beside(text);
    SettingsFile settings(beside.program, kName);
    Reading reading;
    settings.ReadDesign(reading.design);
    reading.styleUnreadable = settings.StyleUnreadable();
    reading.unreadable = settings.UnreadableStyleKeys();
    reading.corrected = settings.SpacingCorrected();
    return reading;
}

// One system of three staves on a page: its spacing is sound whatever the style keys below say,
// so that only the key read is seen.
constexpr char kThreeStaves[] = "[Defaults]\nNumberStaves=1\nSystem=5+5+5\n";

struct KeyCase {
    const char* name;
    std::string lines;  // after kThreeStaves
    StaffStyle expected;
    std::vector<std::string> unreadable = {};
};
void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.name;
}

StaffStyle ThreeStaves(StaffStyle style = {}) {
    style.StaveCount = 3;
    return style;
}

class StyleKeyRead : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StyleKeyRead, GivesTheStoredValueOrKeepsTheDefault) {
    const KeyCase& row = GetParam();
    const Reading reading = ReadFile(kThreeStaves + row.lines);
    EXPECT_EQ(reading.design.Style, row.expected);
    EXPECT_EQ(reading.unreadable, row.unreadable);
    EXPECT_FALSE(reading.styleUnreadable);
    EXPECT_FALSE(reading.corrected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StyleKeyRead,
    ::testing::Values(
        KeyCase{"NoneGiveTheDefaults", "", ThreeStaves()},
        KeyCase{"TabSpacingWhole", "TabSpacing=2\n", ThreeStaves({.TabSpacing = 2000})},
        KeyCase{"TabSpacingCommaAndBlanks", "TabSpacing = 1,25 \n",
                ThreeStaves({.TabSpacing = 1250})},
        KeyCase{"TabSpacingQuoted", "TabSpacing=\"3.125\"\n", ThreeStaves({.TabSpacing = 3125})},
        KeyCase{"TabSpacingBelowTheLeast", "TabSpacing=0.4\n", ThreeStaves(), {"TabSpacing"}},
        KeyCase{"TabSpacingAboveTheMost", "TabSpacing=4.001\n", ThreeStaves(), {"TabSpacing"}},
        KeyCase{"TabSpacingNotANumber", "TabSpacing=wide\n", ThreeStaves(), {"TabSpacing"}},
        KeyCase{"TabSpacingEmpty", "TabSpacing=\n", ThreeStaves(), {"TabSpacing"}},
        KeyCase{"BarLinesSystem", "BarLines=system\n",
                ThreeStaves({.BarLines = BarLineSpan::System})},
        KeyCase{"BarLinesInCapitals", "barlines=STAVES\n",
                ThreeStaves({.BarLines = BarLineSpan::EachStave})},
        KeyCase{"BarLinesBetween", "BarLines=Between\n",
                ThreeStaves({.BarLines = BarLineSpan::BetweenStaves})},
        KeyCase{"BarLinesJoin", "BarLines=join\n", ThreeStaves()},
        KeyCase{"BarLinesUnknownWord", "BarLines=bars\n", ThreeStaves(), {"BarLines"}},
        // Only ASCII letters fold: the long s, which folds to "s" in Unicode, is no "s" here.
        KeyCase{"BarLinesFoldOnlyAscii", "BarLines=\xC5\xBFystem\n", ThreeStaves(), {"BarLines"}},
        KeyCase{"BarLineWidth", "BarLineWidth=300\n", ThreeStaves({.BarLineWidth = 300})},
        KeyCase{"BarLineWidthNumberBeforeText", "BarLineWidth=250um\n",
                ThreeStaves({.BarLineWidth = 250})},
        KeyCase{"BarLineWidthNotANumber", "BarLineWidth=thin\n", ThreeStaves(), {"BarLineWidth"}},
        KeyCase{"BarLineWidthBeyondThirtyTwoBits",
                "BarLineWidth=2147483648\n",
                ThreeStaves(),
                {"BarLineWidth"}},
        KeyCase{"BraceTwoStaves", "Brace=1-2\n", ThreeStaves({.BraceFirst = 1, .BraceLast = 2})},
        KeyCase{"BraceOneStave", "Brace= 3 \n", ThreeStaves({.BraceFirst = 3, .BraceLast = 3})},
        KeyCase{"BraceEmptyIsEveryStave", "Brace=\n", ThreeStaves()},
        KeyCase{"BraceBackwards", "Brace=3-1\n", ThreeStaves(), {"Brace"}},
        KeyCase{"BraceBeyondFourStaves", "Brace=2-5\n", ThreeStaves(), {"Brace"}},
        // The keys of the first styled files are noted too; each one keeps its default.
        KeyCase{"EveryKeyUnreadable",
                "SystemSpace=far\nBars=some\nSystemJoin=braces\nTabSpacing=x\nBarLines=\n"
                "BarLineWidth=-\nBrace=all\n",
                ThreeStaves(),
                {"SystemSpace", "Bars", "SystemJoin", "TabSpacing", "BarLines", "BarLineWidth",
                 "Brace"}},
        KeyCase{"EveryKeyRead",
                "SystemSpace=12000\nBars=4\nSystemJoin=brace\nTabSpacing=1.75\n"
                "BarLines=between\nBarLineWidth=180\nBrace=2-3\n",
                ThreeStaves({.SystemSpace = 12000,
                             .Bars = 4,
                             .Join = SystemJoin::Brace,
                             .BraceFirst = 2,
                             .BraceLast = 3,
                             .BarLines = BarLineSpan::BetweenStaves,
                             .TabSpacing = 1750,
                             .BarLineWidth = 180})}),
    RowName());

struct WriteCase {
    const char* name;
    StaffStyle style;
    std::string styleLines;  // the file's lines after AddStaffWidth
};
void PrintTo(const WriteCase& row, std::ostream* out) {
    *out << row.name;
}

class StyleKeyWrite : public ::testing::TestWithParam<WriteCase> {};

constexpr char kClassicLines[] =
    "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=1\nBetweenLines=2000\n"
    "BetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n";

// Into a new file, then read back whole.
TEST_P(StyleKeyWrite, WritesOnlyWhatDiffersFromTheDefault) {
    const WriteCase& row = GetParam();
    TempFolder temp;
    const std::string program = temp.Path() + "program/";
    QDir().mkpath(QString::fromStdString(program));
    const ManuscriptDesign design{.NumberStaves = 1, .Style = row.style};
    ASSERT_TRUE(SettingsFile(program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(temp.ConfigFolder() + kName), kClassicLines + row.styleLines);

    SettingsFile settings(program, kName);
    ManuscriptDesign read;
    settings.ReadDesign(read);
    EXPECT_EQ(read, design);
    EXPECT_TRUE(settings.UnreadableStyleKeys().empty());
}

constexpr char kFirstFour[] = "System=5+6t\nSystemSpace=20000\nBars=0\nSystemJoin=line\n";

StaffStyle NotationAndTab(StaffStyle style = {}) {
    style.Staves[1] = {6, true};
    style.StaveCount = 2;
    style.SystemSpace = 20000;
    style.Join = SystemJoin::Line;
    return style;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, StyleKeyWrite,
    ::testing::Values(
        WriteCase{"ClassicHasNoStyleKey", {}, ""},
        WriteCase{"DefaultsOfTheLaterKeysLeftOut", NotationAndTab(), kFirstFour},
        WriteCase{"TabSpacing", NotationAndTab({.TabSpacing = 1250}),
                  kFirstFour + "TabSpacing=1.25\n"s},
        WriteCase{"BarLines", NotationAndTab({.BarLines = BarLineSpan::EachStave}),
                  kFirstFour + "BarLines=staves\n"s},
        WriteCase{"BarLineWidth", NotationAndTab({.BarLineWidth = 200}),
                  kFirstFour + "BarLineWidth=200\n"s},
        WriteCase{"Brace", NotationAndTab({.BraceFirst = 1, .BraceLast = 1}),
                  kFirstFour + "Brace=1-1\n"s},
        WriteCase{"EveryLaterKeyInOrder",
                  NotationAndTab({.BraceFirst = 1,
                                  .BraceLast = 2,
                                  .BarLines = BarLineSpan::BetweenStaves,
                                  .TabSpacing = 2000,
                                  .BarLineWidth = 250}),
                  kFirstFour + "TabSpacing=2\nBarLines=between\nBarLineWidth=250\nBrace=1-2\n"s},
        // A single stave that is classic but for one later key is a style.
        WriteCase{"ClassicButTheTabSpacing",
                  {.TabSpacing = 3000},
                  "System=5\nSystemSpace=10000\nBars=0\nSystemJoin=none\n"
                  "TabSpacing=3\n"}),
    RowName());

// Files as the program writes them, each read and saved again: not a byte changes, whether it
// holds no style key, only the first four, or later keys at their defaults.
TEST(StyleKeySave, AFileReadAndSavedIsTheSameByteForByte) {
    const std::string files[] = {
        // Classic, with CR LF lines and a key of the user's own.
        "[Defaults]\r\nMargins=10000 20000 30000 40000\r\nNumberStaves=3\r\nBetweenLines=2500\r\n"
        "BetweenStaves=15000\r\nLineWidth=200\r\nAddStaffWidth=0\r\nColour=blue\r\n",
        // The first four style keys only.
        "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=4\nBetweenLines=2000\n"
        "BetweenStaves=40000\nLineWidth=150\nAddStaffWidth=0\nSystem=5+5\nSystemSpace=20000\n"
        "Bars=4\nSystemJoin=brace\n",
        // The classic style written once a style was chosen and given up.
        "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\nBetweenLines=2000\n"
        "BetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\nSystem=5\nSystemSpace=10000\n"
        "Bars=0\nSystemJoin=none\n",
        // Later keys the file holds at their defaults stay.
        "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\nBetweenLines=2000\n"
        "BetweenStaves=50000\nLineWidth=150\nAddStaffWidth=0\nSystem=5+6t\nSystemSpace=20000\n"
        "Bars=0\nSystemJoin=line\nTabSpacing=1.5\nBarLines=join\nBarLineWidth=0\nBrace=\n",
        // Every key set.
        "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\nBetweenLines=2000\n"
        "BetweenStaves=60000\nLineWidth=150\nAddStaffWidth=0\nSystem=5+5+5\nSystemSpace=20000\n"
        "Bars=3\nSystemJoin=brace\nTabSpacing=2.5\nBarLines=system\nBarLineWidth=240\n"
        "Brace=1-2\n[Window]\nView=WholePage\n",
        // A smaller voice stave over a braced piano, in the system's own text.
        "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\nBetweenLines=2000\n"
        "BetweenStaves=70000\nLineWidth=150\nAddStaffWidth=0\nSystem=5:0.75+{5+5}\n"
        "SystemSpace=20000\nBars=0\nSystemJoin=line\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Beside beside(file);
        ManuscriptDesign design;
        SettingsFile settings(beside.program, kName);
        settings.ReadDesign(design);
        ASSERT_FALSE(settings.SpacingCorrected());
        ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
        EXPECT_EQ(TempFolder::Read(beside.file), file);
    }
}

// A later key the file holds is written where it stands, at the default too; one it lacks is
// added only when it says something.
TEST(StyleKeySave, AKeyTheFileHoldsIsKeptAtTheDefault) {
    Beside beside("[Defaults]\nBrace=1-2\nSystem=5+5\nTabSpacing=2\n");
    ManuscriptDesign design;
    SettingsFile(beside.program, kName).ReadDesign(design);
    design.Style.BraceFirst = design.Style.BraceLast = 0;
    design.Style.TabSpacing = kDefaultTabSpacing;
    design.Style.BarLineWidth = 160;
    design.BetweenStaves = 40000;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file),
              "[Defaults]\nBrace=\nSystem=5+5\nTabSpacing=1.5\nMargins=25400 25400 25400 25400\n"
              "NumberStaves=2\nBetweenLines=2000\nBetweenStaves=40000\nLineWidth=150\n"
              "AddStaffWidth=0\nSystemSpace=10000\nBars=0\nSystemJoin=none\nBarLineWidth=160\n");
}

// A system that cannot be read makes the whole style the classic one: no stored join, bars,
// spaces or later key is laid on a single stave they were not meant for.
TEST(StyleKeyRead, AnUnreadableSystemGivesTheClassicStyleWhole) {
    const std::string rest =
        "SystemSpace=15000\nBars=4\nSystemJoin=brace\nTabSpacing=2\nBarLines=system\n"
        "BarLineWidth=300\nBrace=1-2\n";
    for (const char* system : {"System=5+x\n", "System=\n", "System=5+5+5+5+5\n", "system=0\n"}) {
        SCOPED_TRACE(system);
        const Reading reading =
            ReadFile("[Defaults]\nNumberStaves=3\n" + std::string(system) + rest);
        EXPECT_EQ(reading.design.Style, StaffStyle{});
        EXPECT_TRUE(reading.styleUnreadable);
        EXPECT_EQ(reading.unreadable, std::vector<std::string>{"System"});
        EXPECT_FALSE(reading.corrected);
    }
    // Without a system at all the other keys are read, over the classic single stave.
    const Reading missing = ReadFile("[Defaults]\nNumberStaves=1\n" + rest);
    EXPECT_FALSE(missing.styleUnreadable);
    EXPECT_TRUE(missing.unreadable.empty());
    EXPECT_EQ(missing.design.Style, (StaffStyle{.SystemSpace = 15000,
                                                .Bars = 4,
                                                .Join = SystemJoin::Brace,
                                                .BraceFirst = 1,
                                                .BraceLast = 2,
                                                .BarLines = BarLineSpan::System,
                                                .TabSpacing = 2000,
                                                .BarLineWidth = 300}));
}

// Saved after an unreadable system with the style unchanged, the file keeps the style's keys as
// the user typed them; once the user sets a style, that style is saved in their place.
TEST(StyleKeySave, AnUnreadableSystemKeepsItsTextUntilTheStyleIsSet) {
    Beside beside("[Defaults]\nSystem=5+?\nBars=4\nBrace=1-2\n");
    ManuscriptDesign design;
    SettingsFile(beside.program, kName).ReadDesign(design);
    design.NumberStaves = 7;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file),
              "[Defaults]\nSystem=5+?\nBars=4\nBrace=1-2\nMargins=25400 25400 25400 25400\n"
              "NumberStaves=7\nBetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\n"
              "AddStaffWidth=0\n");

    design.Style.Bars = 2;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file),
              "[Defaults]\nSystem=5\nBars=2\nBrace=\nMargins=25400 25400 25400 25400\n"
              "NumberStaves=7\nBetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\n"
              "AddStaffWidth=0\nSystemSpace=10000\nSystemJoin=none\n");
}

struct SpacingCase {
    const char* name;
    std::string keys;  // of [Defaults]
    // Expected after reading; the reckoning is in each row's comment.
    Distance systemSpace;
    Distance betweenStaves;
    bool corrected;
};
void PrintTo(const SpacingCase& row, std::ostream* out) {
    *out << row.name;
}

class StoredSpacing : public ::testing::TestWithParam<SpacingCase> {};

// The design read is drawn apart; the file stays as it is until the user saves.
TEST_P(StoredSpacing, IsReadAtTheNearestSoundSpacing) {
    const SpacingCase& row = GetParam();
    const std::string file = "[Defaults]\n" + row.keys;
    Beside beside(file);
    SettingsFile settings(beside.program, kName);
    ManuscriptDesign design;
    settings.ReadDesign(design);
    EXPECT_EQ(design.Style.SystemSpace, row.systemSpace);
    EXPECT_EQ(design.BetweenStaves, row.betweenStaves);
    EXPECT_EQ(settings.SpacingCorrected(), row.corrected);
    EXPECT_EQ(CheckSystemSpacing(design), SystemSpacing::Sound);
    EXPECT_TRUE(settings.UnreadableStyleKeys().empty());
    EXPECT_EQ(TempFolder::Read(beside.file), file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredSpacing,
    ::testing::Values(
        // Staves two line spaces apart below an 8 mm stave: 12 mm from top line to top line.
        SpacingCase{"NegativeSpaceInsideTheSystem",
                    "NumberStaves=1\nSystem=5+5\nSystemSpace=-5000\n", 12000, 20000, true},
        // The same 12 mm inside; the 20 mm system then leaves 4 mm to the next, as inside it.
        SpacingCase{"StavesOnTopOfEachOther", "NumberStaves=2\nSystem=5+5\nSystemSpace=0\n", 12000,
                    24000, true},
        // A grand staff 28 mm tall, 20 mm from system to system: the 12 mm inside it is put
        // between systems too, 40 mm from top line to top line.
        SpacingCase{"PianoSystemsOverlap",
                    "NumberStaves=3\nSystem=5+5\nSystemSpace=20000\nBetweenStaves=20000\n", 20000,
                    40000, true},
        // Measured from bottom line to top line: 12 mm inside, so 12 mm between systems.
        SpacingCase{"BottomToTopCloserThanInside",
                    "NumberStaves=3\nAddStaffWidth=1\nSystem=5+5\nSystemSpace=12000\n"
                    "BetweenStaves=5000\n",
                    12000, 12000, true},
        // Single tablature staves 15 mm tall, 10 mm apart top to top: two line spaces (4 mm)
        // between them, 19 mm from top line to top line.
        SpacingCase{"TablatureStavesOverlap", "NumberStaves=4\nSystem=6t\nBetweenStaves=10000\n",
                    10000, 19000, true},
        SpacingCase{"SoundPiano",
                    "NumberStaves=3\nSystem=5+5\nSystemSpace=20000\nBetweenStaves=40000\n", 20000,
                    40000, false},
        // The classic stave is taken as it is, however close.
        SpacingCase{"ClassicAtNoSpace", "NumberStaves=3\nBetweenStaves=0\n", 10000, 0, false}),
    RowName());

// Each read says what it found in its own file, not what an earlier one did.
TEST(StoredSpacing, TheNotesAreOfTheLastRead) {
    Beside beside("[Defaults]\nNumberStaves=2\nSystem=5+5\nSystemSpace=0\nBrace=x\n");
    SettingsFile settings(beside.program, kName);
    ManuscriptDesign design;
    settings.ReadDesign(design);
    ASSERT_TRUE(settings.SpacingCorrected());
    ASSERT_EQ(settings.UnreadableStyleKeys(), std::vector<std::string>{"Brace"});
    settings.ReadDesign(design);
    EXPECT_TRUE(settings.SpacingCorrected());
    EXPECT_EQ(settings.UnreadableStyleKeys(), std::vector<std::string>{"Brace"});

    Beside sound("[Defaults]\nNumberStaves=2\nSystem=5+5\nBetweenStaves=40000\n");
    SettingsFile other(sound.program, kName);
    other.ReadDesign(design);
    EXPECT_FALSE(other.SpacingCorrected());
    EXPECT_TRUE(other.UnreadableStyleKeys().empty());
}

}  // namespace

namespace {

// A stored system with groups of its own under a brace or bracket for the whole system is drawn
// with its groups under a system line, and the file is told of as not taken as written.
TEST(StyleKeyRead, GroupsUnderAWholeSystemsBraceAreReadUnderASystemLine) {
    for (const char* join : {"brace", "bracket"}) {
        Beside beside("[Defaults]\nNumberStaves=1\nSystem=5+{5+5}\nSystemJoin="s + join + "\n");
        SettingsFile settings(beside.program, kName);
        ManuscriptDesign design;
        settings.ReadDesign(design);
        EXPECT_EQ(design.Style.Join, SystemJoin::Line) << join;
        EXPECT_EQ(JoinedGroups(design.Style), (std::vector<StaveGroup>{{1, 2, SystemJoin::Brace}}))
            << join;
        EXPECT_EQ(settings.NotTakenAsWritten(),
                  (std::vector<StoredValueNote>{
                      {"SystemJoin", StoredValueNote::Kind::OutOfRange, join, "line"}}))
            << join;
    }
}

}  // namespace
