// Design files: told by their first line, read and written key for key as "Defaults" is, and the
// list of the recent ones kept in the settings file's own section.
#include "settings/design_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layout/staff_style.h"
#include "layout/stave_geometry.h"
#include "platform/core/profile_file.h"
#include "settings/settings_file.h"
#include "support/preset_design.h"
#include "support/temp_folder.h"
#include "support/too_large_file.h"
#include "support/unprivileged.h"

namespace {

TEST(DesignFileTest, TheFirstLineTellsADesignFile) {
    const struct {
        const char* text;
        bool design;
    } rows[] = {
        {"; Korvel design\n[Design]\n", true},
        {"; Korvel design\r\n[Design]\r\n", true},
        {"; Korvel design\r[Design]\r", true},
        {"\xEF\xBB\xBF; Korvel design\n", true},
        {"; Korvel design", true},
        {"; Korvel designs\n", false},
        {" ; Korvel design\n", false},
        {"\n; Korvel design\n", false},
        {"[Design]\n; Korvel design\n", false},
        {"; korvel design\n", false},
        {"", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(OpensAsDesignFile(row.text), row.design) << row.text;
    }
}

TEST(DesignFileTest, WhatAFileIsAsADesignFile) {
    TempFolder folder;
    QDir().mkpath(QString::fromStdString(folder.Path() + "folder.korvel"));
    const std::string large = folder.Path() + "large.korvel";
    ASSERT_TRUE(WriteTooLargeFile(large, kDesignFileOpening));
    const struct {
        const char* name;
        std::string path;
        DesignFileKind kind;
    } rows[] = {
        {"design", folder.Write("a.korvel", "; Korvel design\n[Design]\n"), DesignFileKind::Design},
        {"settings file", folder.Write("korvel.ini", "[Defaults]\nNumberStaves=3\n"),
         DesignFileKind::Other},
        {"empty", folder.Write("empty.korvel", ""), DesignFileKind::Empty},
        {"missing", folder.Path() + "gone.korvel", DesignFileKind::Missing},
        {"folder", folder.Path() + "folder.korvel", DesignFileKind::Unreadable},
        {"larger than a settings file", large, DesignFileKind::Unreadable},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SettingsFile::DesignAt(row.path).KindOfDesignFile(), row.kind) << row.name;
    }
}

// A design file its reader may not open is unreadable, with the system's reason, never missing
// and never empty: for root's test runs too, read as an ordinary user.
TEST(DesignFileTest, AFileThatMayNotBeOpenedIsUnreadable) {
    TempFolder folder;
    const std::string path = folder.Write("locked.korvel", "; Korvel design\n[Design]\n");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    OpenToEveryone(folder.Path());
    const std::optional<std::string> seen = RunUnprivileged([&] {
        const SettingsFile file = SettingsFile::DesignAt(path);
        return std::to_string(static_cast<int>(file.KindOfDesignFile())) + ":" + file.ReadError();
    });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen,
              std::to_string(static_cast<int>(DesignFileKind::Unreadable)) + ":Permission denied");
}

// Every preset, and a design with its furniture, comes back as it was saved; a file made by the
// save opens with the line that tells it, and holds no default unit.
TEST(DesignFileTest, ADesignSavedToANewFileReadsBackWhole) {
    TempFolder folder;
    std::vector<ManuscriptDesign> designs;
    for (const StaffPreset& preset : StaffPresets()) {
        designs.push_back(PresetDesign(preset.keyword));
    }
    ManuscriptDesign furnished = PresetDesign("piano");
    furnished.NumberStaves = 5;
    furnished.Text.TitleOn = TitlePlace::EveryPage;
    furnished.Text.Title = "Etude";
    furnished.StaffColour = InkColour{0x203040};
    designs.push_back(furnished);
    // Each as the program keeps it: staves that would run into one another are moved apart.
    for (ManuscriptDesign& design : designs) {
        MakeSpacingSound(design);
    }
    for (std::size_t at = 0; at < designs.size(); ++at) {
        SCOPED_TRACE(at);
        const std::string path = folder.Path() + std::to_string(at) + ".korvel";
        SettingsFile file = SettingsFile::DesignAt(path);
        ASSERT_TRUE(file.WriteDesign(designs[at])) << file.LastWriteError();
        const std::string text = TempFolder::Read(path);
        EXPECT_EQ(text.rfind(kDesignFileOpening, 0), 0u) << text;
        EXPECT_NE(text.find("\n[Design]\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("[Defaults]"), std::string::npos) << text;
        EXPECT_EQ(text.find("Units="), std::string::npos) << text;
        ManuscriptDesign read{.NumberStaves = -99};
        SettingsFile again = SettingsFile::DesignAt(path);
        EXPECT_EQ(again.KindOfDesignFile(), DesignFileKind::Design);
        again.ReadDesign(read);
        EXPECT_EQ(read, designs[at]);
        EXPECT_TRUE(again.NotTakenAsWritten().empty());
    }
}

// The same keys read the same design from a design file and from a settings file's "Defaults",
// by the path of either kind; the settings file's own "Design" section, if it had one, is not it.
TEST(DesignFileTest, EitherKindOfFileReadsTheSameDesign) {
    TempFolder folder;
    const std::string keys = "NumberStaves=6\nSystem=5+5\nSystemJoin=brace\nBetweenLines=2500\n";
    const std::string design = folder.Write("d.korvel", "; Korvel design\n[Design]\n" + keys);
    const std::string settings =
        folder.Write("s.ini", "[Design]\nNumberStaves=9\n[Defaults]\n" + keys);
    ManuscriptDesign fromDesign;
    ManuscriptDesign fromSettings;
    SettingsFile::AtPath(design).ReadDesign(fromDesign);
    SettingsFile::AtPath(settings).ReadDesign(fromSettings);
    EXPECT_EQ(fromDesign.NumberStaves, 6);
    EXPECT_EQ(fromDesign.Style.StaveCount, 2);
    EXPECT_EQ(fromDesign, fromSettings);
}

TEST(DesignFileTest, RecentDesignsLatestFirstAtMostTen) {
    const auto files = [](int from, int to) {
        std::vector<std::string> list;
        for (int at = from; at <= to; ++at) {
            list.push_back("/d/" + std::to_string(at) + ".korvel");
        }
        return list;
    };
    const struct {
        const char* name;
        std::vector<std::string> list;
        std::string added;
        std::vector<std::string> expected;
    } rows[] = {
        {"into none", {}, "/d/1.korvel", files(1, 1)},
        {"a new one first", files(2, 3), "/d/1.korvel", files(1, 3)},
        {"one there moved first",
         {"/d/2.korvel", "/d/1.korvel", "/d/3.korvel"},
         "/d/1.korvel",
         files(1, 3)},
        {"the eleventh leaves the oldest out", files(2, 11), "/d/1.korvel", files(1, 10)},
        {"the latest again changes nothing", files(1, 10), "/d/1.korvel", files(1, 10)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WithRecentDesign(row.list, row.added), row.expected) << row.name;
    }
}

// The list is kept as File1 to File10 in a section of its own: a shorter list removes the keys
// past its end, and a hand-edited list loses its empty values and repeats on reading.
TEST(DesignFileTest, RecentDesignsAreKeptInTheirOwnSection) {
    TempFolder folder;
    const std::string path =
        folder.Write("korvel.ini",
                     "[Defaults]\nNumberStaves=3\n[Recent Designs]\nFile1=/a.korvel\n"
                     "File2=\nFile3=/b.korvel\nFile4=/a.korvel\nFile5=/c.korvel\nFile11=/x\n");
    EXPECT_EQ(SettingsFile::AtPath(path).ReadRecentDesigns(),
              (std::vector<std::string>{"/a.korvel", "/b.korvel", "/c.korvel"}));
    ASSERT_TRUE(SettingsFile::AtPath(path).WriteRecentDesigns({"/c.korvel", "/a.korvel"}));
    EXPECT_EQ(TempFolder::Read(path),
              "[Defaults]\nNumberStaves=3\n[Recent Designs]\nFile1=/c.korvel\nFile2=/a.korvel\n"
              "File11=/x\n");
    EXPECT_EQ(SettingsFile::AtPath(path).ReadRecentDesigns(),
              (std::vector<std::string>{"/c.korvel", "/a.korvel"}));
}

}  // namespace
