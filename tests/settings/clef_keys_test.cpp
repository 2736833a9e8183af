// The clefs in the settings file: Clefs and ClefsOn read in any case, written only when set, and
// a clef its stave cannot carry, or a text that names none, left out with a note.
#include <QDir>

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

struct ClefReadCase {
    const char* name;
    std::string keys;   // of [Defaults], after one system on the page
    std::string clefs;  // as FormatClefs gives them
    bool firstOnly;
    std::vector<Note> notes;
};
void PrintTo(const ClefReadCase& row, std::ostream* out) {
    *out << row.name;
}

class ClefKeyRead : public ::testing::TestWithParam<ClefReadCase> {};

TEST_P(ClefKeyRead, GivesTheClefsTheStavesCanCarry) {
    const ClefReadCase& row = GetParam();
    Beside beside("[Defaults]\nNumberStaves=1\n" + row.keys);
    SettingsFile settings(beside.program, kName);
    ManuscriptDesign design;
    settings.ReadDesign(design);
    EXPECT_EQ(FormatClefs(design.Style), row.clefs);
    EXPECT_EQ(design.Style.ClefsFirstOnly, row.firstOnly);
    EXPECT_EQ(settings.NotTakenAsWritten(), row.notes);
    EXPECT_EQ(FirstRefusedClef(design.Style), -1) << "never a clef that cannot be drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ClefKeyRead,
    ::testing::Values(
        ClefReadCase{"GrandStaff", "System=5+5\nClefs=treble+bass\n", "treble+bass", false, {}},
        ClefReadCase{"AnyCaseAndBlanks", "Clefs= Treble8 \n", "treble8", false, {}},
        ClefReadCase{
            "FewerClefsThanStaves", "System=5+5+5\nClefs=alto\n", "alto+none+none", false, {}},
        ClefReadCase{"PercussionOnOneLine",
                     "System=1\nClefs=percussion\nClefsOn=FIRST\n",
                     "percussion",
                     true,
                     {}},
        ClefReadCase{"TrebleOnTablature",
                     "System=5+6t\nClefs=treble+treble\n",
                     "treble+none",
                     false,
                     {{"Clefs", Kind::OutOfRange, "treble+treble", "treble+none"}}},
        ClefReadCase{"BassOnFourLines",
                     "System=4\nClefs=bass\n",
                     "",
                     false,
                     {{"Clefs", Kind::OutOfRange, "bass", "none"}}},
        ClefReadCase{
            "NoSuchClef", "Clefs=violin\n", "", false, {{"Clefs", Kind::Unreadable, "violin", ""}}},
        ClefReadCase{"MoreClefsThanStaves",
                     "Clefs=treble+bass\n",
                     "",
                     false,
                     {{"Clefs", Kind::Unreadable, "treble+bass", ""}}},
        ClefReadCase{"NoSuchPlace",
                     "Clefs=bass\nClefsOn=sometimes\n",
                     "bass",
                     false,
                     {{"ClefsOn", Kind::Unreadable, "sometimes", "every"}}}),
    RowName());

// Written only when set, after the style's other keys, and read back as written; a design with
// no clefs writes neither key.
TEST(ClefKeyWrite, WrittenOnlyWhenSetAndReadBack) {
    const struct {
        const char* name;
        const char* clefs;
        bool firstOnly;
        const char* lines;  // the clefs' lines the file ends with
    } rows[] = {
        {"none", "", false, "SystemJoin=brace\n"},
        {"grand staff", "treble+bass", false, "SystemJoin=brace\nClefs=treble+bass\n"},
        {"first system only", "treble+bass", true,
         "SystemJoin=brace\nClefs=treble+bass\nClefsOn=first\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder temp;
        const std::string program = temp.Path() + "program/";
        QDir().mkpath(QString::fromStdString(program));
        ManuscriptDesign design{.NumberStaves = 1};
        ASSERT_TRUE(ParseSystem(design.Style, "5+5"));
        design.Style.SystemSpace = 20000;
        design.Style.Join = SystemJoin::Brace;
        ASSERT_TRUE(ParseClefs(design.Style, row.clefs));
        design.Style.ClefsFirstOnly = row.firstOnly;
        ASSERT_TRUE(SettingsFile(program, kName).WriteDesign(design));
        const std::string text = TempFolder::Read(temp.ConfigFolder() + kName);
        EXPECT_TRUE(text.ends_with(row.lines)) << text;

        SettingsFile settings(program, kName);
        ManuscriptDesign read;
        settings.ReadDesign(read);
        EXPECT_EQ(read, design);
        EXPECT_TRUE(settings.NotTakenAsWritten().empty());
    }
}

// A stored clef left out because its stave cannot carry it keeps its text through a save that
// changes nothing of the clefs, as every value not taken does.
TEST(ClefKeyWrite, AClefNotTakenKeepsItsTextUntilTheClefsChange) {
    Beside beside(
        "[Defaults]\nNumberStaves=1\nSystem=5+6t\nSystemSpace=20000\nBars=0\n"
        "SystemJoin=line\nClefs=treble+treble\n");
    ManuscriptDesign design;
    {
        SettingsFile settings(beside.program, kName);
        settings.ReadDesign(design);
        design.NumberStaves = 2;
        ASSERT_TRUE(settings.WriteDesign(design));
    }
    EXPECT_NE(TempFolder::Read(beside.file).find("Clefs=treble+treble\n"), std::string::npos);
    design.Style.Staves[0].StartClef = Clef::Bass;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_NE(TempFolder::Read(beside.file).find("Clefs=bass+none\n"), std::string::npos);
}

}  // namespace
