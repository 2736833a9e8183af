// The settings file: where it lies, how each key reads and writes, what a save keeps, and how a
// failed save is reported.
#include "settings/settings_file.h"

#include <QDir>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/file_size_limit.h"
#include "support/orphans.h"
#include "support/pipe_feed.h"
#include "support/scoped_environment.h"
#include "support/settings_places.h"
#include "support/temp_folder.h"

using namespace std::string_literals;

namespace {

ManuscriptDesign ReadDesignOf(const std::string& program) {
    ManuscriptDesign design{.NumberStaves = -99, .AddStaffWidth = 99};
    SettingsFile(program, kSettingsFileName).ReadDesign(design);
    return design;
}

UnitCode ReadUnitsOf(const std::string& program) {
    UnitCode unit = -99;
    SettingsFile(program, kSettingsFileName).ReadUnits(&unit);
    return unit;
}

TEST(AppendBackslash, EndsADirectory) {
    struct Row {
        std::string path;
        std::string expected;
    };
    for (const Row& row :
         {Row{"/usr/bin", "/usr/bin/"}, Row{"/usr/bin/", "/usr/bin/"},
          Row{"C:\\MUSIC\\", "C:\\MUSIC\\"}, Row{"program", "program/"}, Row{"", ""}}) {
        std::string path = row.path;
        AppendBackslash(path);
        EXPECT_EQ(path, row.expected) << row.path;
    }
}

struct PlaceCase {
    const char* name;
    bool besideExists;
    bool configExists;
    bool expectBeside;
};
void PrintTo(const PlaceCase& row, std::ostream* out) {
    *out << row.name;
}

class SettingsPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlace, ReadsAndWritesOneFile) {
    const PlaceCase& row = GetParam();
    SettingsPlaces places;
    if (row.besideExists) {
        places.temp.Write(places.beside, "[Defaults]\nNumberStaves=5\n");
    }
    if (row.configExists) {
        places.temp.Write(places.config, "[Defaults]\nNumberStaves=7\n");
    }
    const std::string& used = row.expectBeside ? places.beside : places.config;
    const std::string& other = row.expectBeside ? places.config : places.beside;
    const std::string otherBefore = TempFolder::Read(other);

    SettingsFile settings(places.program, kSettingsFileName);
    EXPECT_EQ(settings.GetFileName(), used);
    const std::int16_t expectedStaves =
        row.expectBeside ? 5 : (row.configExists ? 7 : ManuscriptDesign{}.NumberStaves);
    EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, expectedStaves);

    ASSERT_TRUE(settings.WriteDesign(ManuscriptDesign{.NumberStaves = 9}))
        << settings.LastWriteError();
    EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, 9);
    EXPECT_NE(TempFolder::Read(used).find("NumberStaves=9\n"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(other), otherBefore);
    EXPECT_EQ(TempFolder::Exists(other), row.besideExists && row.configExists);
}

INSTANTIATE_TEST_SUITE_P(Places, SettingsPlace,
                         ::testing::Values(PlaceCase{"BesideWinsOverConfig", true, true, true},
                                           PlaceCase{"BesideOnly", true, false, true},
                                           PlaceCase{"ConfigOnly", false, true, false},
                                           PlaceCase{"NeitherCreatesConfig", false, false, false}),
                         RowName());

TEST(SettingsPlace, BareNameWithoutHomeIsInTheCurrentFolder) {
    SettingsPlaces places;
    const ScopedEnvironment environment(
        {{"HOME", std::nullopt}, {"XDG_CONFIG_HOME", std::nullopt}});
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(places.temp.Path())));

    SettingsFile settings(places.program, kSettingsFileName);
    EXPECT_EQ(settings.GetFileName(), kSettingsFileName);
    EXPECT_EQ(ReadDesignOf(places.program), ManuscriptDesign{});
    EXPECT_TRUE(settings.WriteUnits(2));
    EXPECT_EQ(TempFolder::Read(places.temp.Path() + kSettingsFileName), "[Defaults]\nUnits=2\n");
    EXPECT_EQ(ReadUnitsOf(places.program), 2);

    QDir::setCurrent(previous);
}

struct ReadCase {
    const char* name;
    std::optional<std::string> contents;  // no file when empty
    ManuscriptDesign expected;
    UnitCode unit = 0;
};
void PrintTo(const ReadCase& row, std::ostream* out) {
    *out << row.name;
}

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, GivesTheStoredValueOrTheDefault) {
    const ReadCase& row = GetParam();
    SettingsPlaces places;
    if (row.contents) {
        places.temp.Write(places.beside, *row.contents);
    }
    EXPECT_EQ(ReadDesignOf(places.program), row.expected);
    EXPECT_EQ(ReadUnitsOf(places.program), row.unit);
}

constexpr std::int32_t kLongMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kLongMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRead,
    ::testing::Values(
        ReadCase{"NoFile", std::nullopt, {}}, ReadCase{"EmptyFile", "", {}},
        ReadCase{"ForeignSectionOnly", "[Other]\nNumberStaves=9\nUnits=2\n", {}},
        ReadCase{"EveryKey",
                 "[Defaults]\nMargins=1 2 3 4\nNumberStaves=5\nBetweenLines=6\n"
                 "BetweenStaves=7\nLineWidth=8\nAddStaffWidth=1\nUnits=2\n",
                 {.NumberStaves = 5,
                  .MarginTop = 3,
                  .MarginBottom = 4,
                  .MarginLeft = 1,
                  .MarginRight = 2,
                  .BetweenLines = 6,
                  .BetweenStaves = 7,
                  .LineWidth = 8,
                  .AddStaffWidth = 1},
                 2},
        ReadCase{
            "MarginsLeftRightTopBottom",
            "[Defaults]\nMargins=10000 20000 30000 40000\n",
            {.MarginTop = 30000, .MarginBottom = 40000, .MarginLeft = 10000, .MarginRight = 20000}},
        ReadCase{"AddStaffWidthSevenIsOne", "[Defaults]\nAddStaffWidth=7\n", {.AddStaffWidth = 1}},
        ReadCase{
            "AddStaffWidthNegativeIsOne", "[Defaults]\nAddStaffWidth=-1\n", {.AddStaffWidth = 1}},
        // 65536 has no bits in the low 16, as a 16-bit reader sees it.
        ReadCase{"AddStaffWidthWrapsToZero", "[Defaults]\nAddStaffWidth=65536\n", {}},
        ReadCase{"NotNumbersKeepDefaults",
                 "[Defaults]\nMargins=wide\nNumberStaves=abc\nBetweenLines=x\n"
                 "BetweenStaves=\nLineWidth=-\nAddStaffWidth=yes\nUnits=mm\n",
                 {}},
        ReadCase{"NumbersBeforeText",
                 "[Defaults]\nNumberStaves=12abc\nLineWidth=300um\n",
                 {.NumberStaves = 12, .LineWidth = 300}},
        ReadCase{"FewerMarginsKeepTheRest",
                 "[Defaults]\nMargins=10 20\n",
                 {.MarginLeft = 10, .MarginRight = 20}},
        ReadCase{"MarginsStopAtText", "[Defaults]\nMargins=10 x 30 40\n", {.MarginLeft = 10}},
        // The patterns of -1 and -5, and -7: no margin field takes a minus sign, so the nearest
        // margin the dialog takes, 0, is read for each.
        ReadCase{"NegativeMarginsReadAsZero",
                 "[Defaults]\nMargins=4294967295 4294967291 3 -7\n",
                 {.MarginTop = 3, .MarginBottom = 0, .MarginLeft = 0, .MarginRight = 0}},
        ReadCase{"BeyondThirtyTwoBitsKeepDefaults",
                 "[Defaults]\nMargins=4294967296 1 1 1\nBetweenLines=2147483648\n"
                 "BetweenStaves=-2147483649\nLineWidth=99999999999999999999\n",
                 {}},
        // The largest length is taken as it is; the smallest, negative, is read as 0.
        ReadCase{"ThirtyTwoBitExtremes",
                 "[Defaults]\nBetweenLines=2147483647\nBetweenStaves=-2147483648\n",
                 {.BetweenLines = kLongMax, .BetweenStaves = 0}},
        // The Manuscript Design dialog takes 1 to 500 staves: a count beyond is read as 500.
        ReadCase{"StavesAboveTheDialogsRange",
                 "[Defaults]\nNumberStaves=32767\nUnits=7\n",
                 {.NumberStaves = 500},
                 7},
        // 70000 would wrap to 4464 in 16 bits; it is read as 500, the nearest count the dialog
        // takes. Units keeps the classic 16-bit reading.
        ReadCase{"StavesBeyondSixteenBitsDoNotWrap",
                 "[Defaults]\nNumberStaves=70000\nUnits=65537\n",
                 {.NumberStaves = 500},
                 1},
        ReadCase{"NamesIgnoreCaseCrLf",
                 "[defaults]\r\nnumberstaves = 4 \r\nUNITS=1\r\n",
                 {.NumberStaves = 4},
                 1},
        ReadCase{"ByteOrderMark",
                 "\xEF\xBB\xBF[Defaults]\r\nNumberStaves=4\r\nUnits=2\r\n",
                 {.NumberStaves = 4},
                 2},
        ReadCase{"CrOnlyLines",
                 "[Defaults]\rMargins=1 2 3 4\rNumberStaves=6\rLineWidth=90\r",
                 {.NumberStaves = 6,
                  .MarginTop = 3,
                  .MarginBottom = 4,
                  .MarginLeft = 1,
                  .MarginRight = 2,
                  .LineWidth = 90}},
        ReadCase{"QuotedValues",
                 "[Defaults]\nNumberStaves=\"3\"\nMargins=\"10 20 30 40\"\nLineWidth= \" 300 \"\n"
                 "AddStaffWidth=\"1\"\nUnits=\"2\"\n",
                 {.NumberStaves = 3,
                  .MarginTop = 30,
                  .MarginBottom = 40,
                  .MarginLeft = 10,
                  .MarginRight = 20,
                  .LineWidth = 300,
                  .AddStaffWidth = 1},
                 2},
        ReadCase{"Truncated",
                 "[Defaults]\nNumberStaves=3\nMargins=10000 20000 30",
                 {.NumberStaves = 3, .MarginTop = 30, .MarginLeft = 10000, .MarginRight = 20000}},
        ReadCase{"Binary",
                 "\0\x01\x02garbage\xff\n[Defaults]\nNumberStaves=3\0\0\nLineWidth=\0 200\n"s,
                 {.NumberStaves = 3}}),
    RowName());

TEST(SettingsWrite, NewFileHasTheKeysInOrder) {
    SettingsPlaces places;
    SettingsFile settings(places.program, kSettingsFileName);
    ASSERT_TRUE(settings.WriteDesign({.NumberStaves = 5,
                                      .MarginTop = 3,
                                      .MarginBottom = 4,
                                      .MarginLeft = 1,
                                      .MarginRight = 2,
                                      .BetweenLines = 6,
                                      .BetweenStaves = 7,
                                      .LineWidth = 8,
                                      .AddStaffWidth = 1}));
    ASSERT_TRUE(settings.WriteUnits(2));
    EXPECT_EQ(TempFolder::Read(places.config),
              "[Defaults]\nMargins=1 2 3 4\nNumberStaves=5\nBetweenLines=6\nBetweenStaves=7\n"
              "LineWidth=8\nAddStaffWidth=1\nUnits=2\n");
}

TEST(SettingsWrite, AStaffStyleFollowsTheClassicKeys) {
    SettingsPlaces places;
    ManuscriptDesign design;
    ASSERT_TRUE(ParseSystem(design.Style, "5+5+4t"));
    design.Style.SystemSpace = 17500;
    design.Style.Bars = 6;
    design.Style.Join = SystemJoin::Bracket;
    ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(places.config),
              "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\nBetweenLines=2000\n"
              "BetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\nSystem=5+5+4t\n"
              "SystemSpace=17500\nBars=6\nSystemJoin=bracket\n");
    EXPECT_EQ(ReadDesignOf(places.program).Style, design.Style);

    // Back to the classic style: the keys stay, with its values, so the file reads as saved.
    ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteDesign(ManuscriptDesign{}));
    EXPECT_EQ(ReadDesignOf(places.program).Style, StaffStyle{});
    EXPECT_NE(TempFolder::Read(places.config).find("System=5\n"), std::string::npos);
}

TEST(SettingsRead, StaffStyleKeysOrTheClassicStyle) {
    const struct {
        const char* file;
        const char* system;
        Distance space;
        std::int16_t bars;
        SystemJoin join;
    } rows[] = {
        {"[Defaults]\nNumberStaves=3\n", "5", 10000, 0, SystemJoin::None},
        {"[Defaults]\nSystem= 5 + 5 \nSystemSpace=21000\nBars=8\nSystemJoin=brace\n", "5+5", 21000,
         8, SystemJoin::Brace},
        {"[defaults]\nsystem=6T\nsystemjoin=LINE\n", "6t", 10000, 0, SystemJoin::Line},
        {"[Defaults]\nSystem=5+5+5+5+5\nBars=-3\n", "5", 10000, 0, SystemJoin::None},
        {"[Defaults]\nSystem=1\nBars=500\nSystemSpace=x\n", "1", 10000, kMostBars,
         SystemJoin::None},
        {"[Other]\nSystem=5+5\nSystemJoin=brace\n", "5", 10000, 0, SystemJoin::None},
    };
    for (const auto& row : rows) {
        SettingsPlaces places;
        places.temp.Write(places.beside, row.file);
        const StaffStyle style = ReadDesignOf(places.program).Style;
        EXPECT_EQ(FormatSystem(style), row.system) << row.file;
        EXPECT_EQ(style.SystemSpace, row.space) << row.file;
        EXPECT_EQ(style.Bars, row.bars) << row.file;
        EXPECT_EQ(style.Join, row.join) << row.file;
    }
}

// The ends of what the dialogs take read back as they were written; a design beyond them (made
// by no dialog) reads back as the nearest one they take: 1 to 500 staves, no length below 0.
TEST(SettingsWrite, ExtremeDesignsReadBackAsTheNearestSoundOnes) {
    const struct {
        ManuscriptDesign written;
        ManuscriptDesign read;
    } rows[] = {
        {{.NumberStaves = 500,
          .MarginTop = kLongMax,
          .MarginBottom = 0,
          .MarginLeft = 1,
          .MarginRight = 0,
          .BetweenLines = kLongMax,
          .BetweenStaves = kLongMax,
          .LineWidth = 0,
          .AddStaffWidth = 1},
         {.NumberStaves = 500,
          .MarginTop = kLongMax,
          .MarginBottom = 0,
          .MarginLeft = 1,
          .MarginRight = 0,
          .BetweenLines = kLongMax,
          .BetweenStaves = kLongMax,
          .LineWidth = 0,
          .AddStaffWidth = 1}},
        {{.NumberStaves = 1, .BetweenLines = 0, .BetweenStaves = 0, .LineWidth = kLongMax},
         {.NumberStaves = 1, .BetweenLines = 0, .BetweenStaves = 0, .LineWidth = kLongMax}},
        {{.NumberStaves = 32767,
          .MarginTop = kLongMax,
          .MarginBottom = kLongMin,
          .MarginLeft = -5,
          .MarginRight = 0,
          .BetweenLines = kLongMin,
          .BetweenStaves = kLongMax,
          .LineWidth = -1,
          .AddStaffWidth = 1},
         {.NumberStaves = 500,
          .MarginTop = kLongMax,
          .MarginBottom = 0,
          .MarginLeft = 0,
          .MarginRight = 0,
          .BetweenLines = 0,
          .BetweenStaves = kLongMax,
          .LineWidth = 0,
          .AddStaffWidth = 1}},
        {{.NumberStaves = -32768, .MarginTop = 1, .MarginBottom = -1, .LineWidth = -150},
         {.NumberStaves = 1, .MarginTop = 1, .MarginBottom = 0, .LineWidth = 0}},
    };
    for (const auto& row : rows) {
        SettingsPlaces places;
        ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteDesign(row.written));
        EXPECT_EQ(ReadDesignOf(places.program), row.read) << TempFolder::Read(places.config);
    }
}

struct SaveCase {
    const char* name;
    std::string before;
    std::string after;
};
void PrintTo(const SaveCase& row, std::ostream* out) {
    *out << row.name;
}

class SettingsSave : public ::testing::TestWithParam<SaveCase> {};

// Reading the file and saving what was read, as start-up then "Save manuscript settings" do.
TEST_P(SettingsSave, WritesBackWhatWasRead) {
    const SaveCase& row = GetParam();
    SettingsPlaces places;
    places.temp.Write(places.beside, row.before);
    ManuscriptDesign design;
    SettingsFile(places.program, kSettingsFileName).ReadDesign(design);
    ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteDesign(design));
    EXPECT_EQ(TempFolder::Read(places.beside), row.after);
}

const std::string kStored =
    "[Defaults]\nMargins=10000 20000 30000 40000\nNumberStaves=3\nBetweenLines=2500\n"
    "BetweenStaves=15000\nLineWidth=200\nAddStaffWidth=0\n";

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsSave,
    ::testing::Values(
        SaveCase{"Unchanged", kStored, kStored},
        SaveCase{"AddStaffWidthSevenWritesOne", "[Defaults]\nAddStaffWidth=7\n",
                 "[Defaults]\nAddStaffWidth=1\nMargins=25400 25400 25400 25400\n"
                 "NumberStaves=2\nBetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\n"},
        // Read as 0 0 0 1 and saved unchanged: the text the user typed stays as it was.
        SaveCase{"NegativeMarginsKeepTheirText", "[Defaults]\nMargins=-5 -1 0 1\n",
                 "[Defaults]\nMargins=-5 -1 0 1\nNumberStaves=2\n"
                 "BetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n"},
        // The default is drawn, but the text the user typed is not written over.
        SaveCase{"NotANumberKeepsItsText", "[Defaults]\nNumberStaves=abc\n",
                 "[Defaults]\nNumberStaves=abc\nMargins=25400 25400 25400 25400\n"
                 "BetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n"},
        SaveCase{"KeepsForeignSectionsKeysAndComments",
                 "; Korvel settings\n[Printer]\nMargins=1 1 1 1\n\n[Defaults]\n"
                 "; lengths in micrometres\nLineWidth = 300\nColour=blue\nnumberstaves=12\n"
                 "\n[Other]\nUnits=2\n",
                 "; Korvel settings\n[Printer]\nMargins=1 1 1 1\n\n[Defaults]\n"
                 "; lengths in micrometres\nLineWidth = 300\nColour=blue\nnumberstaves=12\n"
                 "Margins=25400 25400 25400 25400\nBetweenLines=2000\nBetweenStaves=20000\n"
                 "AddStaffWidth=0\n\n[Other]\nUnits=2\n"},
        // The system 5+6t is 18 mm + 15 mm (five tablature spaces of 3 mm) tall, more than the
        // default 20 mm from system to system: it is read, and so saved, with the room inside it
        // between systems, 10 mm below its 33 mm: 43 mm from top line to top line.
        SaveCase{"StaffStyleKeptWithForeignKeys",
                 "[Defaults]\nSystem=5+6t\nColour=blue\nSystemSpace=18000\nBars=4\n"
                 "SystemJoin=line\n[Other]\nSystem=9\n",
                 "[Defaults]\nSystem=5+6t\nColour=blue\nSystemSpace=18000\nBars=4\n"
                 "SystemJoin=line\nMargins=25400 25400 25400 25400\nNumberStaves=2\n"
                 "BetweenLines=2000\nBetweenStaves=43000\nLineWidth=150\nAddStaffWidth=0\n"
                 "[Other]\nSystem=9\n"},
        // A style that cannot be read is drawn as the classic one; saved unchanged, its keys
        // keep the user's text and no style key is added.
        SaveCase{"UnreadableStaffStyleKeepsItsText", "[Defaults]\nSystem=5+0\nSystemJoin=braces\n",
                 "[Defaults]\nSystem=5+0\nSystemJoin=braces\nMargins=25400 25400 25400 25400\n"
                 "NumberStaves=2\nBetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\n"
                 "AddStaffWidth=0\n"},
        SaveCase{"CrLfKept", "[Defaults]\r\nNumberStaves=4\r\n",
                 "[Defaults]\r\nNumberStaves=4\r\nMargins=25400 25400 25400 25400\r\n"
                 "BetweenLines=2000\r\nBetweenStaves=20000\r\nLineWidth=150\r\n"
                 "AddStaffWidth=0\r\n"},
        SaveCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[Defaults]\r\nNumberStaves=4\r\n",
                 "\xEF\xBB\xBF[Defaults]\r\nNumberStaves=4\r\nMargins=25400 25400 25400 25400\r\n"
                 "BetweenLines=2000\r\nBetweenStaves=20000\r\nLineWidth=150\r\n"
                 "AddStaffWidth=0\r\n"},
        SaveCase{"CrOnlyKept", "; mine\r[Defaults]\rNumberStaves=\"4\"\r[Other]\rA=1\r",
                 "; mine\r[Defaults]\rNumberStaves=4\rMargins=25400 25400 25400 25400\r"
                 "BetweenLines=2000\rBetweenStaves=20000\rLineWidth=150\rAddStaffWidth=0\r"
                 "[Other]\rA=1\r"},
        SaveCase{
            "ByteOrderMarkNewSection", "\xEF\xBB\xBF; mine\n",
            "\xEF\xBB\xBF; mine\n\n[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\n"
            "BetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n"},
        SaveCase{"BinaryKept", "\0\xff\n[Defaults]\nNumberStaves=4\0\0\n"s,
                 "\0\xff\n[Defaults]\nNumberStaves=4\nMargins=25400 25400 25400 25400\n"
                 "BetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n"s}),
    RowName());

TEST(SettingsSave, EnormousFileIsReadAndKept) {
    SettingsPlaces places;
    std::string comments;
    while (comments.size() < (8u << 20)) {
        comments += "; a long history of comments\n";
    }
    places.temp.Write(places.beside, comments + "[Defaults]\nNumberStaves=6\n");
    EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, 6);
    SettingsFile settings(places.program, kSettingsFileName);
    ASSERT_TRUE(settings.WriteUnits(1));
    EXPECT_TRUE(TempFolder::Read(places.beside) ==
                comments + "[Defaults]\nNumberStaves=6\nUnits=1\n");
}

// The one replacement of a save gives the file that the six single-key writes give.
TEST(SettingsSave, IsTheSameAsSixSingleWrites) {
    const ManuscriptDesign design{.NumberStaves = 5,
                                  .MarginTop = 3,
                                  .MarginBottom = -4,
                                  .MarginLeft = 1,
                                  .MarginRight = 2,
                                  .BetweenLines = 6,
                                  .BetweenStaves = 7,
                                  .LineWidth = 8,
                                  .AddStaffWidth = 1};
    const std::string files[] = {
        "",
        kStored,
        "; mine\r\n[Defaults]\r\nLineWidth=1\r\n[Other]\r\nMargins=1\r\n",
        "\xEF\xBB\xBF[defaults]\rlinewidth = \"1\"\r\r[Defaults]\rNumberStaves=9\r",
        "[Other]\nA=1",
    };
    for (const std::string& before : files) {
        SCOPED_TRACE(before);
        SettingsPlaces places;
        const std::string saved = places.temp.Write(places.beside, before);
        const std::string single =
            places.temp.Write("single/" + std::string(kSettingsFileName), before);
        ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteDesign(design));

        const SettingsFile singleFile(places.temp.Path() + "single", kSettingsFileName);
        const SettingsSection oneByOne = singleFile.Section("Defaults");
        ASSERT_TRUE(oneByOne.WriteString("Margins", "1 2 3 4294967292"));
        ASSERT_TRUE(oneByOne.WriteInt("NumberStaves", 5));
        ASSERT_TRUE(oneByOne.WriteLong("BetweenLines", 6));
        ASSERT_TRUE(oneByOne.WriteLong("BetweenStaves", 7));
        ASSERT_TRUE(oneByOne.WriteLong("LineWidth", 8));
        ASSERT_TRUE(oneByOne.WriteInt("AddStaffWidth", 1));
        EXPECT_EQ(TempFolder::Read(saved), TempFolder::Read(single));
    }
}

// A save killed at a random moment, again and again, while it rewrites a large file: the file
// holds the design it had or the one being saved, never a mixture and never a cut-off file.
// The file being written has no name (tmpfs and ext4, where the tests run), and the swap into
// place runs in a child process the kill does not stop, so nothing else is left beside it.
TEST(SettingsSave, KilledAtAnyMomentLeavesOneWholeDesign) {
    SettingsPlaces places;
    std::string comments;
    while (comments.size() < (1u << 20)) {
        comments += "; a long history of comments\n";
    }
    const std::string initial = comments + "[Defaults]\nNumberStaves=1\n";
    const ManuscriptDesign designs[2] = {
        {.NumberStaves = 3, .BetweenLines = 1500, .LineWidth = 100},
        {.NumberStaves = 12,
         .MarginTop = 1,
         .MarginBottom = 2,
         .MarginLeft = 3,
         .MarginRight = 4,
         .BetweenLines = 2500,
         .BetweenStaves = 30000,
         .LineWidth = 300,
         .AddStaffWidth = 1},
    };
    // The three files a save can leave: the one before any save, and one for each design.
    std::vector<std::string> whole{initial};
    places.temp.Write(places.beside, initial);
    const auto started = std::chrono::steady_clock::now();
    for (const ManuscriptDesign& design : designs) {
        ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteDesign(design));
        whole.push_back(TempFolder::Read(places.beside));
    }
    // Kills fall anywhere in the first three saves or so, however fast this build saves.
    const auto twoSaves = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    places.temp.Write(places.beside, initial);

    AdoptOrphans();
    std::mt19937 random(20261222);
    std::uniform_int_distribution<long> killAfter(0, 3 * twoSaves.count() / 2);  // microseconds
    // The saver says on a pipe when each save begins ('b') and ends ('e'), so that a kill
    // is known to have fallen inside a save.
    constexpr int kAttempts = 40;
    int duringASave = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        std::fflush(nullptr);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(pipeEnds[0]);
            for (int i = 0;; i = 1 - i) {
                (void)!write(pipeEnds[1], "b", 1);
                SettingsFile(places.program, kSettingsFileName).WriteDesign(designs[i]);
                (void)!write(pipeEnds[1], "e", 1);
            }
        }
        close(pipeEnds[1]);
        // Not a wait for anything: the kill falls at a random moment of the saves.
        usleep(static_cast<useconds_t>(killAfter(random)));
        kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        WaitForEveryChild();  // the swap into place the kill did not stop
        char last = 0;
        for (char said = 0; read(pipeEnds[0], &said, 1) == 1;) {
            last = said;
        }
        close(pipeEnds[0]);
        duringASave += last == 'b' ? 1 : 0;

        const std::string now = TempFolder::Read(places.beside);
        const auto found = std::find(whole.begin(), whole.end(), now);
        ASSERT_NE(found, whole.end()) << "attempt " << attempt << ": a file of " << now.size()
                                      << " bytes, neither the old design nor a new one";
        ManuscriptDesign read;
        SettingsFile(places.program, kSettingsFileName).ReadDesign(read);
        if (found != whole.begin()) {
            EXPECT_EQ(read, designs[found - whole.begin() - 1]);
        }
        for (const QString& name : QDir(QString::fromStdString(places.program))
                                       .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot)) {
            const std::string left = places.program + name.toStdString();
            if (left == places.beside) {
                continue;
            }
            ADD_FAILURE() << "attempt " << attempt << " left " << left;
            std::remove(left.c_str());
        }
    }
    EXPECT_GT(duringASave, kAttempts / 2) << "too few kills fell inside a save to prove anything";
    RecordProperty("kills", kAttempts);
    RecordProperty("kills_during_a_save", duringASave);
}

struct FailureCase {
    const char* name;
    // Makes the file impossible to write, the variables it changes kept in `environment`;
    // returns the file name the settings must report.
    std::string (*prepare)(SettingsPlaces& places, std::optional<ScopedEnvironment>& environment);
    rlim_t sizeLimit = RLIM_INFINITY;
};
void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.name;
}

class SettingsWriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SettingsWriteFailure, IsReportedWithFileAndReason) {
    const FailureCase& row = GetParam();
    SettingsPlaces places;
    std::optional<ScopedEnvironment> environment;
    const std::string file = row.prepare(places, environment);
    const std::string before = TempFolder::Read(file);
    SettingsFile settings(places.program, kSettingsFileName);
    EXPECT_EQ(settings.GetFileName(), file);

    bool designWritten = true;
    bool unitsWritten = true;
    {
        const FileSizeLimit limit(row.sizeLimit);
        designWritten = settings.WriteDesign(ManuscriptDesign{.NumberStaves = 9});
        unitsWritten = settings.WriteUnits(1);
    }
    EXPECT_FALSE(designWritten);
    EXPECT_FALSE(unitsWritten);
    EXPECT_NE(settings.LastWriteError(), "");
    EXPECT_EQ(TempFolder::Read(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsWriteFailure,
    ::testing::Values(
        FailureCase{
            "ConfigFolderBlockedByAFile",
            [](SettingsPlaces& places, std::optional<ScopedEnvironment>& environment) {
                const std::string blocker = places.temp.Write("blocker", "a file");
                environment.emplace(std::vector<EnvironmentSetting>{{"XDG_CONFIG_HOME", blocker}});
                return blocker + "/korvel/" + kSettingsFileName;
            }},
        FailureCase{"FolderInPlaceOfFile",
                    [](SettingsPlaces& places, std::optional<ScopedEnvironment>&) {
                        places.temp.Write(places.config + "/inside", "");
                        return places.config;
                    }},
        FailureCase{"DiskFullBesideTheProgram",
                    [](SettingsPlaces& places, std::optional<ScopedEnvironment>&) {
                        return places.temp.Write(places.beside,
                                                 kStored + std::string(64 * 1024, ';'));
                    },
                    4096}),
    RowName());

// Room for the first of the six keys but not for the rest: nothing of the design is written.
TEST(SettingsWriteFailure, DiskFullPartWayThroughTheDesignChangesNothing) {
    SettingsPlaces places;
    const std::string before =
        "[Defaults]\nMargins=1 1 1 1\nNumberStaves=1\nBetweenLines=1\nBetweenStaves=1\n"
        "LineWidth=1\nAddStaffWidth=0\n" +
        std::string(1000, ';') + "\n";
    places.temp.Write(places.beside, before);
    SettingsFile settings(places.program, kSettingsFileName);
    bool written = true;
    {
        // The new margins are 16 bytes longer; the lengths after them add 9 more.
        const FileSizeLimit limit(before.size() + 16);
        written = settings.WriteDesign(ManuscriptDesign{});
    }
    EXPECT_FALSE(written);
    EXPECT_NE(settings.LastWriteError(), "");
    EXPECT_TRUE(TempFolder::Read(places.beside) == before);
}

// A pipe can be read only once: every key comes from that one read.
TEST(SettingsRead, APipeGivesEveryKey) {
    const PipeFeed pipe(kStored + "Units=2\n");
    SettingsFile settings = SettingsFile::AtPath(pipe.Path());
    ManuscriptDesign design;
    UnitCode unit = 0;
    settings.ReadDesign(design);
    settings.ReadUnits(&unit);
    EXPECT_TRUE(settings.Readable()) << settings.ReadError();
    EXPECT_EQ(design, (ManuscriptDesign{.NumberStaves = 3,
                                        .MarginTop = 30000,
                                        .MarginBottom = 40000,
                                        .MarginLeft = 10000,
                                        .MarginRight = 20000,
                                        .BetweenLines = 2500,
                                        .BetweenStaves = 15000,
                                        .LineWidth = 200}));
    EXPECT_EQ(unit, 2);
}

// Read once: a change to the file after the first read does not reach the later keys.
TEST(SettingsRead, TheFileIsReadOnceAtTheFirstRead) {
    SettingsPlaces places;
    places.temp.Write(places.beside, "[Defaults]\nNumberStaves=3\nUnits=1\n");
    SettingsFile settings(places.program, kSettingsFileName);
    std::int16_t staves = 0;
    settings.Section("Defaults").ReadInt("NumberStaves", &staves, 0);
    places.temp.Write(places.beside, "[Defaults]\nNumberStaves=5\nUnits=2\n");
    UnitCode unit = 0;
    settings.ReadUnits(&unit);
    EXPECT_EQ(staves, 3);
    EXPECT_EQ(unit, 1);
}

// A file that is there but cannot be read gives the defaults and says why; it is not missing.
TEST(SettingsRead, AnUnreadableFileIsToldFromAMissingOne) {
    SettingsPlaces places;
    places.temp.Write(places.beside,
                      "[Defaults]\nNumberStaves=5\n" + std::string(kLargestProfileFile, ';'));
    SettingsFile settings(places.program, kSettingsFileName);
    EXPECT_EQ(settings.GetFileName(), places.beside);
    ManuscriptDesign design;
    settings.ReadDesign(design);
    EXPECT_EQ(design, ManuscriptDesign{});
    EXPECT_FALSE(settings.Readable());
    EXPECT_FALSE(settings.Exists());
    EXPECT_EQ(settings.ReadError(), "Larger than 16 MB, the most a settings file may hold");

    SettingsFile missing(places.temp.Path() + "nowhere", kSettingsFileName);
    EXPECT_TRUE(missing.Readable());
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.ReadError(), "");
}

// A save keeps a file it cannot read until told to replace it.
TEST(SettingsWrite, AnUnreadableFileIsReplacedOnlyWhenTold) {
    SettingsPlaces places;
    const std::string large = std::string(kLargestProfileFile + 1, ';');
    places.temp.Write(places.beside, large);
    SettingsFile settings(places.program, kSettingsFileName);
    EXPECT_FALSE(settings.WriteDesign(ManuscriptDesign{.NumberStaves = 9}));
    EXPECT_TRUE(settings.LastWriteFoundUnreadable());
    EXPECT_EQ(settings.LastWriteError(), "Larger than 16 MB, the most a settings file may hold");
    EXPECT_TRUE(TempFolder::Read(places.beside) == large);

    settings.ReplaceUnreadable();
    ASSERT_TRUE(settings.WriteDesign(ManuscriptDesign{.NumberStaves = 9}))
        << settings.LastWriteError();
    EXPECT_FALSE(settings.LastWriteFoundUnreadable());
    EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, 9);
    EXPECT_EQ(TempFolder::Read(places.beside),
              "[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=9\nBetweenLines=2000\n"
              "BetweenStaves=20000\nLineWidth=150\nAddStaffWidth=0\n");
}

// Saved as root, a user's settings file stays the user's, with its mode.
TEST(SettingsWrite, ASaveKeepsTheOwnerAndTheMode) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give the file to another user first";
    }
    SettingsPlaces places;
    places.temp.Write(places.beside, kStored);
    ASSERT_EQ(chown(places.beside.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(places.beside.c_str(), 0600), 0);
    SettingsFile settings(places.program, kSettingsFileName);
    ASSERT_TRUE(settings.WriteDesign(ManuscriptDesign{.NumberStaves = 9}));
    ASSERT_TRUE(settings.WriteUnits(1));
    struct stat after {};
    ASSERT_EQ(stat(places.beside.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, 9);
}

}  // namespace

namespace {

// The page last shown, from the window's own section: both sides positive, or nothing.
TEST(SettingsShownPaper, ReadsBothSidesOrNothing) {
    struct Row {
        std::string text;
        std::optional<PaperSize> paper;
    };
    const std::vector<Row> rows = {
        {"[Window]\nPaperWidth=148000\nPaperHeight=210000\n", PaperSize{148000, 210000}},
        {"[window]\npaperwidth = \"297000\"\npaperheight=210000\n", PaperSize{297000, 210000}},
        {"[Window]\nPaperWidth=148000\n", std::nullopt},
        {"[Window]\nPaperWidth=0\nPaperHeight=210000\n", std::nullopt},
        {"[Window]\nPaperWidth=-148000\nPaperHeight=210000\n", std::nullopt},
        {"[Window]\nPaperWidth=wide\nPaperHeight=210000\n", std::nullopt},
        {"[Window]\nPaperWidth=99999999999\nPaperHeight=210000\n", std::nullopt},
        {"[Defaults]\nPaperWidth=148000\nPaperHeight=210000\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SettingsPlaces places;
        places.temp.Write("program/"s + kSettingsFileName, row.text);
        EXPECT_EQ(SettingsFile(places.program, kSettingsFileName).ReadShownPaper(), row.paper)
            << row.text;
    }
}

// Writing the page keeps every other line, the design's section included, and replaces the
// page's keys where they stand; the design reads as before.
TEST(SettingsShownPaper, AWriteKeepsEverythingElse) {
    SettingsPlaces places;
    const std::string before =
        "; mine\r\n[Defaults]\r\nNumberStaves=5\r\n[Window]\r\nPaperHeight=1\r\nOther=x\r\n";
    places.temp.Write("program/"s + kSettingsFileName, before);
    const ManuscriptDesign design = ReadDesignOf(places.program);
    ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteShownPaper({215900, 279400}));
    EXPECT_EQ(TempFolder::Read(places.beside),
              "; mine\r\n[Defaults]\r\nNumberStaves=5\r\n[Window]\r\nPaperHeight=279400\r\n"
              "Other=x\r\nPaperWidth=215900\r\n");
    EXPECT_EQ(ReadDesignOf(places.program), design);
    EXPECT_EQ(SettingsFile(places.program, kSettingsFileName).ReadShownPaper(),
              PaperSize({215900, 279400}));
}

TEST(SettingsScreenCalibration, ReadsEachPlausibleFactor) {
    struct Row {
        std::string text;
        std::vector<std::pair<std::string, double>> calibrations;
    };
    const std::vector<Row> rows = {
        {"[Screen]\nHDMI-1 1920x1080=0.98\neDP-1 2880x1800=1.020408\n",
         {{"HDMI-1 1920x1080", 0.98}, {"eDP-1 2880x1800", 1.020408}}},
        {"[screen]\r\n  800x600 = \"1.5\" \r\n", {{"800x600", 1.5}}},
        // The first line of a key wins; values that are no factor a calibration makes are left out.
        {"[Screen]\nA 1x1=1.1\na 1x1=1.2\nB 1x1=wide\nC 1x1=1,02\nD 1x1=0.1\nE 1x1=5\nF 1x1=\n"
         "G 1x1=1.0x\n",
         {{"A 1x1", 1.1}}},
        {"[Defaults]\nHDMI-1 1920x1080=0.98\n[Window]\nHDMI-1 1920x1080=0.98\n", {}},
        {"", {}},
    };
    for (const Row& row : rows) {
        SettingsPlaces places;
        places.temp.Write("program/"s + kSettingsFileName, row.text);
        std::vector<std::pair<std::string, double>> found;
        for (const ScreenCalibration& calibration :
             SettingsFile(places.program, kSettingsFileName).ReadScreenCalibrations()) {
            found.emplace_back(calibration.screen, calibration.factor);
        }
        EXPECT_EQ(found, row.calibrations) << row.text;
    }
}

// A calibration goes into its own section, written with a point whatever the locale, and
// replaced or removed there alone; the design and every other line stay as they were.
TEST(SettingsScreenCalibration, WritesAndRemovesInItsOwnSectionAlone) {
    SettingsPlaces places;
    const std::string design = "; mine\r\n[Defaults]\r\nNumberStaves=5\r\nUnits=2\r\n";
    places.temp.Write("program/"s + kSettingsFileName,
                      design + "[Screen]\r\nOther 640x480=1.25\r\n");
    SettingsFile settings(places.program, kSettingsFileName);
    ASSERT_TRUE(settings.WriteScreenCalibration({"HDMI-1 1920x1080", 100.0 / 102.0}));
    EXPECT_EQ(TempFolder::Read(places.beside),
              design + "[Screen]\r\nOther 640x480=1.25\r\nHDMI-1 1920x1080=0.980392\r\n");
    ASSERT_TRUE(settings.WriteScreenCalibration({"hdmi-1 1920X1080", 1.5}));
    EXPECT_EQ(TempFolder::Read(places.beside),
              design + "[Screen]\r\nOther 640x480=1.25\r\nHDMI-1 1920x1080=1.500000\r\n");
    ASSERT_TRUE(settings.RemoveScreenCalibration("HDMI-1 1920x1080"));
    EXPECT_EQ(TempFolder::Read(places.beside), design + "[Screen]\r\nOther 640x480=1.25\r\n");
    // Removing what is not there changes nothing.
    ASSERT_TRUE(settings.RemoveScreenCalibration("HDMI-1 1920x1080"));
    EXPECT_EQ(TempFolder::Read(places.beside), design + "[Screen]\r\nOther 640x480=1.25\r\n");
    UnitCode unit = 0;
    SettingsFile(places.program, kSettingsFileName).ReadUnits(&unit);
    EXPECT_EQ(unit, kInchUnit);
}

}  // namespace

namespace {

constexpr char kPlace[] = "[Window]\nLeft=-1280\nTop=40\nWidth=640\nHeight=480\nMaximized=0\n";

// The window's place, from its own section: every key readable and a size a window can have,
// or nothing, so a damaged place never puts the window somewhere strange.
TEST(SettingsWindowPlacement, ReadsAWholePlaceOrNothing) {
    struct Row {
        std::string text;
        std::optional<WindowPlacement> placement;
    };
    const WindowPlacement normal{SW_SHOWNORMAL, {-1280, 40, -640, 520}};
    const WindowPlacement maximized{SW_SHOWMAXIMIZED, {0, 0, 800, 600}};
    const std::vector<Row> rows = {
        {kPlace, normal},
        {"[window]\nleft = \"-1280\"\ntop=40\nwidth=640\nheight=480\n", normal},
        {"[Window]\nLeft=0\nTop=0\nWidth=800\nHeight=600\nMaximized=1\n", maximized},
        {"[Window]\nLeft=0\nTop=0\nWidth=800\nHeight=600\nMaximized=7\n", maximized},
        {"[Window]\nTop=40\nWidth=640\nHeight=480\n", std::nullopt},
        {"[Window]\nLeft=-1280\nWidth=640\nHeight=480\n", std::nullopt},
        {"[Window]\nLeft=-1280\nTop=40\nHeight=480\n", std::nullopt},
        {"[Window]\nLeft=-1280\nTop=40\nWidth=640\n", std::nullopt},
        {"[Window]\nLeft=here\nTop=40\nWidth=640\nHeight=480\n", std::nullopt},
        {"[Window]\nLeft=0\nTop=40\nWidth=0\nHeight=480\n", std::nullopt},
        {"[Window]\nLeft=0\nTop=40\nWidth=640\nHeight=-480\n", std::nullopt},
        {"[Window]\nLeft=0\nTop=40\nWidth=65536\nHeight=480\n", std::nullopt},
        {"[Window]\nLeft=1000001\nTop=40\nWidth=640\nHeight=480\n", std::nullopt},
        {"[Window]\nLeft=0\nTop=-2147483648\nWidth=640\nHeight=480\n", std::nullopt},
        {"[Defaults]\nLeft=-1280\nTop=40\nWidth=640\nHeight=480\n", std::nullopt},
    };
    for (const Row& row : rows) {
        SettingsPlaces places;
        places.temp.Write("program/"s + kSettingsFileName, row.text);
        EXPECT_EQ(SettingsFile(places.program, kSettingsFileName).ReadWindowPlacement(),
                  row.placement)
            << row.text;
    }
}

// Written in one replacement beside the page last shown and the design, which stay as they were;
// a maximised window keeps its normal place for when it is restored.
TEST(SettingsWindowPlacement, AWriteKeepsEverythingElseAndReadsBack) {
    SettingsPlaces places;
    places.temp.Write("program/"s + kSettingsFileName,
                      "[Defaults]\nNumberStaves=5\n[Window]\nPaperWidth=148000\nTop=1\n");
    const WindowPlacement placement{SW_SHOWMAXIMIZED, {-1280, 40, -640, 520}};
    ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteWindowPlacement(placement));
    EXPECT_EQ(TempFolder::Read(places.beside),
              "[Defaults]\nNumberStaves=5\n[Window]\nPaperWidth=148000\nTop=40\nLeft=-1280\n"
              "Width=640\nHeight=480\nMaximized=1\n");
    EXPECT_EQ(SettingsFile(places.program, kSettingsFileName).ReadWindowPlacement(), placement);
    EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, 5);
}

}  // namespace

namespace {

// The view of the page, from the window's own section: whole page only when it says so, in any
// case; anything else, or the key in the design's section, is the true size.
TEST(SettingsPageView, ReadsWholePageOnlyWhereItIsSaid) {
    struct Row {
        std::string text;
        PageView view;
    };
    const std::vector<Row> rows = {
        {"[Window]\nView=WholePage\n", PageView::WholePage},
        {"[window]\nview = \"wholepage\"\n", PageView::WholePage},
        {"[Window]\nView=TrueSize\n", PageView::TrueSize},
        {"[Window]\nView=Whole\n", PageView::TrueSize},
        {"[Window]\nView=\n", PageView::TrueSize},
        {"[Defaults]\nView=WholePage\n", PageView::TrueSize},
        {"", PageView::TrueSize},
    };
    for (const Row& row : rows) {
        SettingsPlaces places;
        places.temp.Write("program/"s + kSettingsFileName, row.text);
        EXPECT_EQ(SettingsFile(places.program, kSettingsFileName).ReadPageView(), row.view)
            << row.text;
    }
}

// Writing the view replaces its key where it stands in the window's section and keeps every
// other line; the design reads as before.
TEST(SettingsPageView, AWriteKeepsEverythingElse) {
    SettingsPlaces places;
    places.temp.Write("program/"s + kSettingsFileName,
                      "[Defaults]\nNumberStaves=5\n[Window]\nView=TrueSize\nPaperWidth=1\n");
    for (const PageView view : {PageView::WholePage, PageView::TrueSize}) {
        const bool whole = view == PageView::WholePage;
        ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WritePageView(view));
        EXPECT_EQ(TempFolder::Read(places.beside), "[Defaults]\nNumberStaves=5\n[Window]\nView="s +
                                                       (whole ? "WholePage" : "TrueSize") +
                                                       "\nPaperWidth=1\n");
        EXPECT_EQ(SettingsFile(places.program, kSettingsFileName).ReadPageView(), view);
        EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, 5);
    }
}

}  // namespace
