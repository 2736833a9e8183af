// What the settings file reads otherwise than written: each such value listed once with the
// text stored and the value used, the nearest one the dialogs take; and a save that keeps the
// stored text of every such key the user did not change.
#include <QDir>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "support/case_names.h"
#include "support/program_settings_file.h"
#include "support/temp_folder.h"

namespace {

constexpr char kName[] = "korvel.ini";
using Note = SettingsFile::StoredValueNote;
using Kind = Note::Kind;

// The field a row looks at, and the value it must hold after reading.
using Field = std::int64_t (*)(const ManuscriptDesign&);

struct NotTakenCase {
    const char* name;
    std::string keys;  // of [Defaults]
    Field field;
    std::int64_t read;
    std::vector<Note> notes;
};
void PrintTo(const NotTakenCase& row, std::ostream* out) {
    *out << row.name;
}

std::int64_t Staves(const ManuscriptDesign& design) {
    return design.NumberStaves;
}
std::int64_t Lines(const ManuscriptDesign& design) {
    return design.BetweenLines;
}
std::int64_t Between(const ManuscriptDesign& design) {
    return design.BetweenStaves;
}
std::int64_t Width(const ManuscriptDesign& design) {
    return design.LineWidth;
}
std::int64_t LeftMargin(const ManuscriptDesign& design) {
    return design.MarginLeft;
}
std::int64_t BottomMargin(const ManuscriptDesign& design) {
    return design.MarginBottom;
}
std::int64_t InsideSystem(const ManuscriptDesign& design) {
    return design.Style.SystemSpace;
}
std::int64_t Bars(const ManuscriptDesign& design) {
    return design.Style.Bars;
}
std::int64_t StavesInSystem(const ManuscriptDesign& design) {
    return design.Style.StaveCount;
}

class NotTakenAsWritten : public ::testing::TestWithParam<NotTakenCase> {};

TEST_P(NotTakenAsWritten, IsReadAsTheNearestSoundValueAndListedOnce) {
    const NotTakenCase& row = GetParam();
    Beside beside("[Defaults]\n" + row.keys);
    SettingsFile settings(beside.program, kName);
    ManuscriptDesign design;
    settings.ReadDesign(design);
    EXPECT_EQ(row.field(design), row.read);
    EXPECT_EQ(settings.NotTakenAsWritten(), row.notes);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NotTakenAsWritten,
    ::testing::Values(
        // The Manuscript Design dialog takes 1 to 500 staves.
        NotTakenCase{"NoStaves",
                     "NumberStaves=0\n",
                     Staves,
                     1,
                     {{"NumberStaves", Kind::OutOfRange, "0", "1"}}},
        NotTakenCase{"NegativeStaves",
                     "NumberStaves=-1\n",
                     Staves,
                     1,
                     {{"NumberStaves", Kind::OutOfRange, "-1", "1"}}},
        // Beyond 64 bits: the classic reader's wrap gave a blank page.
        NotTakenCase{"TwentyDigitStaves",
                     "NumberStaves=99999999999999999999\n",
                     Staves,
                     500,
                     {{"NumberStaves", Kind::OutOfRange, "99999999999999999999", "500"}}},
        // Wrapped in 16 bits these were one stave and 4464.
        NotTakenCase{"StavesJustPastSixteenBits",
                     "NumberStaves=65537\n",
                     Staves,
                     500,
                     {{"NumberStaves", Kind::OutOfRange, "65537", "500"}}},
        NotTakenCase{"SeventyThousandStaves",
                     "NumberStaves=70000\n",
                     Staves,
                     500,
                     {{"NumberStaves", Kind::OutOfRange, "70000", "500"}}},
        NotTakenCase{"JustAboveTheMost",
                     "NumberStaves=501\n",
                     Staves,
                     500,
                     {{"NumberStaves", Kind::OutOfRange, "501", "500"}}},
        // The ends of the range are taken as written, and so is a number before text.
        NotTakenCase{"TheMost", "NumberStaves=500\n", Staves, 500, {}},
        NotTakenCase{"TheFewest", "NumberStaves=1\n", Staves, 1, {}},
        NotTakenCase{"ANumberBeforeText", "NumberStaves=12 staves\n", Staves, 12, {}},
        NotTakenCase{"StavesNotANumber",
                     "NumberStaves=many\n",
                     Staves,
                     2,
                     {{"NumberStaves", Kind::Unreadable, "many", "2"}}},
        // No length field takes a minus sign: the nearest length the dialog takes is 0.
        NotTakenCase{"NegativeLineSpace",
                     "BetweenLines=-500\n",
                     Lines,
                     0,
                     {{"BetweenLines", Kind::OutOfRange, "-500", "0"}}},
        NotTakenCase{"NegativeStaveSpace",
                     "BetweenStaves=-1\n",
                     Between,
                     0,
                     {{"BetweenStaves", Kind::OutOfRange, "-1", "0"}}},
        NotTakenCase{"NegativeLineWidth",
                     "LineWidth=-150\n",
                     Width,
                     0,
                     {{"LineWidth", Kind::OutOfRange, "-150", "0"}}},
        NotTakenCase{"ZeroLineWidth", "LineWidth=0\n", Width, 0, {}},
        NotTakenCase{"LineWidthNotANumber",
                     "LineWidth=thin\n",
                     Width,
                     150,
                     {{"LineWidth", Kind::Unreadable, "thin", "150"}}},
        NotTakenCase{"NegativeMargin",
                     "Margins=-1 2 3 4\n",
                     LeftMargin,
                     0,
                     {{"Margins", Kind::OutOfRange, "-1 2 3 4", "0 2 3 4"}}},
        // The unsigned pattern of -1 is the same margin.
        NotTakenCase{"MarginPatternOfMinusOne",
                     "Margins=1 2 3 4294967295\n",
                     BottomMargin,
                     0,
                     {{"Margins", Kind::OutOfRange, "1 2 3 4294967295", "1 2 3 0"}}},
        NotTakenCase{"TooFewMargins",
                     "Margins=1 2 x\n",
                     BottomMargin,
                     25400,
                     {{"Margins", Kind::Unreadable, "1 2 x", "1 2 25400 25400"}}},
        // Two five-line staves 8 mm tall, 0 mm apart (from -3 mm) would run into one another:
        // the nearest sound space is two line spaces below the first, 8 + 4 = 12 mm.
        NotTakenCase{"NegativeSystemSpace",
                     "NumberStaves=1\nBetweenStaves=40000\nSystem=5+5\nSystemSpace=-3000\n",
                     InsideSystem,
                     12000,
                     {{"SystemSpace", Kind::OutOfRange, "-3000", "0"},
                      {"SystemSpace", Kind::SpacingCorrected, "-3000", "12000"}}},
        // The Staff Style dialog takes 0 to 64 bars.
        NotTakenCase{
            "TooManyBars", "Bars=65\n", Bars, 64, {{"Bars", Kind::OutOfRange, "65", "64"}}},
        NotTakenCase{"BarsPastSixteenBits",
                     "Bars=65537\n",
                     Bars,
                     64,
                     {{"Bars", Kind::OutOfRange, "65537", "64"}}},
        NotTakenCase{"NegativeBars", "Bars=-2\n", Bars, 0, {{"Bars", Kind::OutOfRange, "-2", "0"}}},
        NotTakenCase{"UnreadableSystem",
                     "System=5+6t+\nSystemJoin=brace\n",
                     StavesInSystem,
                     1,
                     {{"System", Kind::Unreadable, "5+6t+", "5"}}},
        NotTakenCase{"ASoundClassicFile",
                     "Margins=1 2 3 4\nNumberStaves=5\nBetweenLines=6\nBetweenStaves=7000\n"
                     "LineWidth=8\nAddStaffWidth=1\n",
                     Staves,
                     5,
                     {}}),
    RowName());

// Read, change one other field, save: each key not taken as written keeps its line byte for byte
// (quotes, blanks and line ends too), the changed one is written, and the others as always.
TEST(NotTakenAsWritten, ASaveKeepsTheTextOfWhatTheUserDidNotChange) {
    const std::string before =
        "[Defaults]\r\nMargins=-1 -1 10 10\r\nNumberStaves= 0 \r\nBetweenLines=-500\r\n"
        "LineWidth=\"thin\"\r\nSystem=5+6t+\r\nSystemJoin=Brace\r\nBars=99\r\n";
    Beside beside(before);
    ManuscriptDesign design;
    SettingsFile(beside.program, kName).ReadDesign(design);
    design.BetweenStaves = 30000;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file), before + "BetweenStaves=30000\r\nAddStaffWidth=0\r\n");

    // The value read is what the next read gives, whatever the kept text.
    ManuscriptDesign again;
    SettingsFile(beside.program, kName).ReadDesign(again);
    EXPECT_EQ(again, design);

    // Once the user changes a part, that part is written as they set it (in place, as a
    // profile write puts a value, after the blank that followed "=").
    design.NumberStaves = 4;
    design.MarginTop = 20;
    design.LineWidth = 0;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file),
              "[Defaults]\r\nMargins=0 0 20 10\r\nNumberStaves= 4\r\nBetweenLines=-500\r\n"
              "LineWidth=0\r\nSystem=5+6t+\r\nSystemJoin=Brace\r\nBars=99\r\n"
              "BetweenStaves=30000\r\nAddStaffWidth=0\r\n");
}

// A stored spacing that let staves meet is drawn apart; saved unchanged, the file keeps it.
TEST(NotTakenAsWritten, ACorrectedSpacingKeepsItsTextUntilChanged) {
    const std::string before = "[Defaults]\nNumberStaves=1\nSystem=5+5\nSystemSpace=1000\n";
    Beside beside(before);
    ManuscriptDesign design;
    SettingsFile settings(beside.program, kName);
    settings.ReadDesign(design);
    ASSERT_TRUE(settings.SpacingCorrected());
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_NE(TempFolder::Read(beside.file).find("SystemSpace=1000\n"), std::string::npos);

    design.Style.SystemSpace = 15000;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_NE(TempFolder::Read(beside.file).find("SystemSpace=15000\n"), std::string::npos);
}

}  // namespace
