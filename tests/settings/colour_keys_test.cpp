// The colours' keys in the settings file: read in any spelling the program takes, written only
// when a colour is set, and a colour that cannot be read drawn black with a note, its text kept
// until the user sets that colour.
#include <QDir>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "support/program_settings_file.h"
#include "support/temp_folder.h"

namespace {

constexpr char kName[] = "korvel.ini";
constexpr char kClassicLines[] =
    "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\nBetweenLines=2000\n"
    "BetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n";

std::vector<std::string> UnreadableKeys(const SettingsFile& settings) {
    std::vector<std::string> keys;
    for (const auto& note : settings.NotTakenAsWritten()) {
        if (note.kind == SettingsFile::StoredValueNote::Kind::Unreadable) {
            keys.push_back(note.key);
        }
    }
    return keys;
}

TEST(ColourKeys, AreReadOrDrawBlackWithANote) {
    const struct {
        const char* lines;
        InkColour staff;
        InkColour mark;
        std::vector<std::string> unreadable;
    } rows[] = {
        {"", kBlackInk, kBlackInk, {}},
        {"StaffColour=#A0522D\nMarkColour=grey\n", {0xa0522d}, kGreyInk, {}},
        {"staffcolour = Gray \n", kGreyInk, kBlackInk, {}},
        {"StaffColour=reddish\nMarkColour=#c00000\n", kBlackInk, {0xc00000}, {"StaffColour"}},
        {"StaffColour=#808080\nMarkColour=#80808\n", kGreyInk, kBlackInk, {"MarkColour"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lines);
        Beside beside(std::string(kClassicLines) + row.lines);
        SettingsFile settings(beside.program, kName);
        ManuscriptDesign design;
        settings.ReadDesign(design);
        EXPECT_EQ(design.StaffColour, row.staff);
        EXPECT_EQ(design.MarkColour, row.mark);
        EXPECT_EQ(UnreadableKeys(settings), row.unreadable);
        // The rest of the design is read as the file holds it.
        EXPECT_EQ(design.BetweenLines, 2000);
        EXPECT_EQ(design.NumberStaves, 2);
    }
}

// Into a new file: no colour key for black, each set colour after the design's other keys.
TEST(ColourKeys, AreWrittenOnlyWhenSet) {
    const struct {
        InkColour staff;
        InkColour mark;
        std::string lines;
    } rows[] = {
        {kBlackInk, kBlackInk, ""},
        {kGreyInk, kBlackInk, "StaffColour=grey\n"},
        {kBlackInk, {0x0000ff}, "MarkColour=#0000ff\n"},
        {{0xa0522d}, kGreyInk, "StaffColour=#a0522d\nMarkColour=grey\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lines);
        TempFolder temp;
        const std::string program = temp.Path() + "program/";
        QDir().mkpath(QString::fromStdString(program));
        const ManuscriptDesign design{.StaffColour = row.staff, .MarkColour = row.mark};
        ASSERT_TRUE(SettingsFile(program, kName).WriteDesign(design));
        EXPECT_EQ(TempFolder::Read(temp.ConfigFolder() + kName), kClassicLines + row.lines);
        ManuscriptDesign read;
        SettingsFile(program, kName).ReadDesign(read);
        EXPECT_EQ(read, design);
    }
}

// A colour that could not be read keeps its text through a save, until that colour is set.
TEST(ColourKeys, AnUnreadableColourKeepsItsTextUntilSet) {
    const std::string file = std::string(kClassicLines) + "StaffColour=reddish\n";
    Beside beside(file);
    ManuscriptDesign design;
    SettingsFile(beside.program, kName).ReadDesign(design);
    design.NumberStaves = 3;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    const std::string kept = TempFolder::Read(beside.file);
    EXPECT_NE(kept.find("StaffColour=reddish\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("NumberStaves=3\n"), std::string::npos) << kept;

    design.StaffColour = kGreyInk;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    const std::string set = TempFolder::Read(beside.file);
    EXPECT_NE(set.find("StaffColour=grey\n"), std::string::npos) << set;
    EXPECT_EQ(set.find("reddish"), std::string::npos) << set;
}

}  // namespace
