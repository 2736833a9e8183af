// The page texts' keys in the settings file: written only when a text is switched on or the file
// holds the key, read back as written (a text's spaces and quotes too), and a stored value that
// cannot be drawn read as switched off with a note, its text kept until the user changes it.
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
    "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=1\nBetweenLines=2000\n"
    "BetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n";

// The design written into a new file: the file's text.
std::string Written(const ManuscriptDesign& design) {
    TempFolder temp;
    const std::string program = temp.Path() + "program/";
    QDir().mkpath(QString::fromStdString(program));
    EXPECT_TRUE(SettingsFile(program, kName).WriteDesign(design));
    return TempFolder::Read(temp.ConfigFolder() + kName);
}

struct Read {
    ManuscriptDesign design;
    std::vector<SettingsFile::StoredValueNote> notes;
};

Read ReadText(const std::string& text) {
    Beside beside(text);
    SettingsFile settings(beside.program, kName);
    Read read;
    settings.ReadDesign(read.design);
    read.notes = settings.NotTakenAsWritten();
    return read;
}

}  // namespace

TEST(PageTextKeysTest, EachKeyIsWrittenOnlyWhenItsTextIsOnAndReadsBack) {
    const struct {
        const char* name;
        PageText text;
        std::string lines;  // after the classic keys
    } rows[] = {
        {"none", {}, ""},
        {"a title on the first page",
         {.TitleOn = TitlePlace::FirstPage, .Title = "Etude"},
         "TitleLine=first\nTitleText=\"Etude\"\n"},
        {"a title keeps its spaces and quotes",
         {.TitleOn = TitlePlace::EveryPage, .Title = " \"Der Lindenbaum\" "},
         "TitleLine=every\nTitleText=\" \"Der Lindenbaum\" \"\n"},
        {"a line to write the title on", {.TitleOn = TitlePlace::EveryPage}, "TitleLine=every\n"},
        {"name and date", {.NameAndDate = true}, "NameDateLines=1\n"},
        {"lyric lines at their default distance",
         {.Lyrics = LyricPlace::EachStave},
         "LyricLines=stave\n"},
        {"lyric lines at a distance of their own",
         {.Lyrics = LyricPlace::EachSystem, .LyricDistance = 12500},
         "LyricLines=system\nLyricDistance=12500\n"},
        {"footer and page numbers",
         {.Footer = "© Musikschule Nord", .Numbers = PageNumbering::OfPages},
         "FooterText=\"© Musikschule Nord\"\nPageNumbers=of-pages\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ManuscriptDesign design{.NumberStaves = 1, .Text = row.text};
        const std::string file = Written(design);
        EXPECT_EQ(file, kClassicLines + row.lines);
        const Read read = ReadText(file);
        EXPECT_EQ(read.design, design);
        EXPECT_TRUE(read.notes.empty());
    }
}

// A key the file holds is written at its off value when the text is switched off, so the file
// says what the user chose; a file read and saved unchanged is the same byte for byte.
TEST(PageTextKeysTest, AKeyTheFileHoldsIsKeptWhenSwitchedOff) {
    const std::string file = std::string(kClassicLines) +
                             "TitleLine=every\nTitleText=\"Etude\"\nPageNumbers=page\n[Window]\n"
                             "View=WholePage\n";
    Beside beside(file);
    ManuscriptDesign design;
    SettingsFile(beside.program, kName).ReadDesign(design);
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file), file);

    design.Text.TitleOn = TitlePlace::None;
    design.Text.Numbers = PageNumbering::None;
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file),
              std::string(kClassicLines) +
                  "TitleLine=none\nTitleText=\"Etude\"\nPageNumbers=none\n[Window]\n"
                  "View=WholePage\n");
}

TEST(PageTextKeysTest, AValueThatCannotBeDrawnIsReadAsOffWithANote) {
    using Kind = SettingsFile::StoredValueNote::Kind;
    const struct {
        std::string line;
        PageText expected;
        Kind kind;
        std::string used;
    } rows[] = {
        {"TitleLine=sideways", {}, Kind::Unreadable, "none"},
        {"TitleText=\"a\x1b[31mb\"", {}, Kind::Unreadable, "\"\""},
        {"TitleText=caf\xe9", {}, Kind::Unreadable, "\"\""},
        {"FooterText=" + std::string(201, 'x'), {}, Kind::Unreadable, "\"\""},
        {"NameDateLines=yes", {}, Kind::Unreadable, "0"},
        {"LyricLines=above", {}, Kind::Unreadable, "none"},
        {"LyricDistance=far", {}, Kind::Unreadable, "8000"},
        {"LyricDistance=999999", {.LyricDistance = 50000}, Kind::OutOfRange, "50000"},
        {"LyricDistance=10", {.LyricDistance = 1000}, Kind::OutOfRange, "1000"},
        {"PageNumbers=roman", {}, Kind::Unreadable, "none"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const Read read = ReadText(std::string(kClassicLines) + row.line + "\n");
        EXPECT_EQ(read.design.Text, row.expected);
        ASSERT_EQ(read.notes.size(), 1u);
        EXPECT_EQ(read.notes[0].kind, row.kind);
        EXPECT_EQ(read.notes[0].used, row.used);
    }
    // The words are read in any case, with spaces around them.
    EXPECT_EQ(ReadText(std::string(kClassicLines) + "LyricLines= System \nPageNumbers=OF-PAGES\n")
                  .design.Text,
              (PageText{.Lyrics = LyricPlace::EachSystem, .Numbers = PageNumbering::OfPages}));
}

// A stored text not taken stays in the file as it stood until the user types another.
TEST(PageTextKeysTest, AnUnreadTextIsKeptUntilTheUserChangesIt) {
    const std::string file = std::string(kClassicLines) + "TitleLine=every\nTitleText=\"a\tb\"\n";
    Beside beside(file);
    ManuscriptDesign design;
    SettingsFile(beside.program, kName).ReadDesign(design);
    EXPECT_EQ(design.Text.Title, "");
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file), file);
    design.Text.Title = "Etude";
    ASSERT_TRUE(SettingsFile(beside.program, kName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(beside.file),
              std::string(kClassicLines) + "TitleLine=every\nTitleText=\"Etude\"\n");
}
