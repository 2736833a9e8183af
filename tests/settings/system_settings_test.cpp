// The system-wide settings file beneath the user's own, and the locale's unit for a new user.
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <QDir>

#include <gtest/gtest.h>

#include "platform/core/profile_file.h"
#include "settings/settings_file.h"
#include "support/case_names.h"
#include "support/scoped_environment.h"
#include "support/settings_places.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

ManuscriptDesign ReadDesignOf(const std::string& program) {
    ManuscriptDesign design;
    SettingsFile(program, kSettingsFileName).ReadDesign(design);
    return design;
}

UnitCode ReadUnitsOf(const std::string& program) {
    UnitCode unit = -99;
    SettingsFile(program, kSettingsFileName).ReadUnits(&unit);
    return unit;
}

struct FileState {
    std::string bytes;
    timespec modified{};
};

FileState StateOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return {TempFolder::Read(path), status.st_mtim};
}

bool operator==(const FileState& a, const FileState& b) {
    return a.bytes == b.bytes && a.modified.tv_sec == b.modified.tv_sec &&
           a.modified.tv_nsec == b.modified.tv_nsec;
}

// The first folder of the list that has the file is read; the others, and relative folders,
// are not.
TEST(SystemSettings, TheFirstFolderThatHasTheFileIsRead) {
    const struct {
        const char* dirs;
        std::int16_t staves;
    } rows[] = {
        {"none:second:third", 4}, {"third:second", 6},   {"none", 2},
        {"relative:second", 4},   {"::none::third:", 6}, {"second/:third", 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dirs);
        SettingsPlaces places;
        places.temp.Write(places.SystemFileIn("second"), "[Defaults]\nNumberStaves=4\n");
        places.temp.Write(places.SystemFileIn("third"), "[Defaults]\nNumberStaves=6\n");
        places.temp.Write(places.SystemFileIn("relative"), "[Defaults]\nNumberStaves=8\n");
        QDir().mkpath(QString::fromStdString(places.temp.Path() + "none"));
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(places.temp.Path())));
        const ScopedEnvironment environment({{"XDG_CONFIG_DIRS", places.Dirs(row.dirs)}});
        EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, row.staves);
        QDir::setCurrent(previous);
    }
}

// Every write goes to the user's file, and the system-wide one keeps its bytes and its time;
// what the user's file lacks is still read from it.
TEST(SystemSettings, AreReadNeverWritten) {
    SettingsPlaces places;
    places.temp.Write(places.system,
                      "; set up for every user\n[Defaults]\nNumberStaves=4\nLineWidth=300\n"
                      "Units=2\n[Window]\nPaperWidth=215900\nPaperHeight=279400\n");
    const FileState before = StateOf(places.system);

    SettingsFile settings(places.program, kSettingsFileName);
    EXPECT_EQ(settings.GetFileName(), places.config);
    EXPECT_FALSE(settings.Exists());
    ManuscriptDesign design;
    settings.ReadDesign(design);
    EXPECT_EQ(design.NumberStaves, 4);
    EXPECT_EQ(design.LineWidth, 300);
    EXPECT_EQ(ReadUnitsOf(places.program), 2);
    EXPECT_EQ(settings.ReadShownPaper(), PaperSize({215900, 279400}));

    design.NumberStaves = 7;
    ASSERT_TRUE(settings.WriteDesign(design)) << settings.LastWriteError();
    ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteShownPaper({210000, 297000}));
    EXPECT_EQ(StateOf(places.system), before);
    const std::string own = TempFolder::Read(places.config);
    EXPECT_NE(own.find("NumberStaves=7\n"), std::string::npos) << own;
    EXPECT_NE(own.find("LineWidth=300\n"), std::string::npos) << own;
    EXPECT_EQ(own.find("Units="), std::string::npos) << own;

    EXPECT_EQ(ReadDesignOf(places.program).NumberStaves, 7);
    EXPECT_EQ(ReadUnitsOf(places.program), 2);
    ASSERT_TRUE(SettingsFile(places.program, kSettingsFileName).WriteUnits(1));
    EXPECT_EQ(ReadUnitsOf(places.program), 1);
    EXPECT_EQ(StateOf(places.system), before);
}

// A file beside the program is the whole of the settings: nothing comes from the system-wide
// file then.
TEST(SystemSettings, AFileBesideTheProgramHidesThem) {
    SettingsPlaces places;
    places.temp.Write(places.beside, "[Defaults]\nNumberStaves=5\n");
    places.temp.Write(places.system, "[Defaults]\nLineWidth=300\nUnits=2\n");
    const ManuscriptDesign design = ReadDesignOf(places.program);
    EXPECT_EQ(design.NumberStaves, 5);
    EXPECT_EQ(design.LineWidth, ManuscriptDesign{}.LineWidth);
    EXPECT_EQ(ReadUnitsOf(places.program), 0);
}

// A system-wide file that cannot be read is said to be so, by its own name; the user's file is
// still the one written.
TEST(SystemSettings, OneThatCannotBeReadIsNamed) {
    SettingsPlaces places;
    places.temp.Write(places.system, "[Defaults]\nNumberStaves=4\n");
    std::filesystem::resize_file(places.system, kLargestProfileFile + 1);
    SettingsFile settings(places.program, kSettingsFileName);
    ManuscriptDesign design;
    settings.ReadDesign(design);
    EXPECT_EQ(design, ManuscriptDesign{});
    EXPECT_FALSE(settings.Readable());
    EXPECT_EQ(settings.UnreadableFileName(), places.system);
    EXPECT_NE(settings.ReadError(), "");
    EXPECT_TRUE(settings.WriteUnits(1)) << settings.LastWriteError();
    EXPECT_EQ(TempFolder::Read(places.config), "[Defaults]\nUnits=1\n");
}

struct UnitCase {
    const char* name;
    const char* measurement;          // LC_MEASUREMENT; LANG is the other test locale
    std::optional<std::string> own;   // [Defaults] of the user's file; nothing: no file
    std::optional<std::string> wide;  // [Defaults] of the system-wide file
    UnitCode expected;
};
void PrintTo(const UnitCase& row, std::ostream* out) {
    *out << row.name;
}

class LocaleUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(LocaleUnit, IsTheDefaultOfANewUser) {
    const UnitCase& row = GetParam();
    SettingsPlaces places;
    const std::string other =
        row.measurement == std::string(kInchLocale) ? kMetricLocale : kInchLocale;
    const ScopedEnvironment environment({{"LOCPATH", kTestLocalePath},
                                         {"LC_ALL", std::nullopt},
                                         {"LANG", other},
                                         {"LC_MEASUREMENT", row.measurement}});
    if (row.own) {
        places.temp.Write(places.config, "[Defaults]\n" + *row.own);
    }
    if (row.wide) {
        places.temp.Write(places.system, "[Defaults]\n" + *row.wide);
    }
    EXPECT_EQ(ReadUnitsOf(places.program), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LocaleUnit,
    ::testing::Values(
        UnitCase{"NoFileInInches", kInchLocale, std::nullopt, std::nullopt, 2},
        UnitCase{"NoFileInMillimetres", kMetricLocale, std::nullopt, std::nullopt, 0},
        UnitCase{"TheUsersUnit", kInchLocale, "Units=1\n", std::nullopt, 1},
        UnitCase{"AUsersFileWithoutOneIsInMillimetres", kInchLocale, "NumberStaves=3\n",
                 std::nullopt, 0},
        UnitCase{"ASystemWideFileWithoutOne", kInchLocale, std::nullopt, "NumberStaves=3\n", 2},
        UnitCase{"TheSystemWideUnit", kInchLocale, std::nullopt, "Units=1\n", 1},
        UnitCase{"TheUsersOverTheSystemWide", kMetricLocale, "Units=0\n", "Units=2\n", 0},
        UnitCase{"TheSystemWideBeneathTheUsers", kMetricLocale, "NumberStaves=3\n", "Units=2\n",
                 2}),
    RowName());

// The save that makes the user's file keeps the locale's unit in it, so the next run shows the
// same unit; in millimetres the file holds the design alone, as it always has.
TEST(LocaleUnit, TheFirstSaveKeepsIt) {
    const struct {
        const char* measurement;
        const char* units;  // the line after the design's, or nothing
    } rows[] = {{kInchLocale, "Units=2\n"}, {kMetricLocale, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.measurement);
        SettingsPlaces places;
        {
            const ScopedEnvironment environment(InLocale(row.measurement));
            ASSERT_TRUE(
                SettingsFile(places.program, kSettingsFileName).WriteDesign(ManuscriptDesign{}));
            // A second save leaves the file's keys as they are.
            ASSERT_TRUE(
                SettingsFile(places.program, kSettingsFileName).WriteDesign(ManuscriptDesign{}));
        }
        EXPECT_EQ(TempFolder::Read(places.config),
                  std::string("[Defaults]\nMargins=25400 25400 25400 25400\nNumberStaves=2\n"
                              "BetweenLines=2000\nBetweenStaves=20000\nLineWidth=150\n"
                              "AddStaffWidth=0\n") +
                      row.units);
        const ScopedEnvironment metric(InLocale(kMetricLocale));
        EXPECT_EQ(ReadUnitsOf(places.program), row.units[0] != '\0' ? 2 : 0);
    }
}

}  // namespace
