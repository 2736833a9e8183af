// korvel-export and design files: --save-design writes one from the options given, --design and
// --settings read one, the page files from it are those of the same design kept in "Defaults",
// and files that are no design are refused and left as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "layout/staff_style.h"
#include "platform/core/profile_file.h"
#include "support/export_process.h"
#include "support/temp_folder.h"
#include "support/too_large_file.h"

namespace {

class DesignFileExportTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return Folder.Path() + name; }
    // korvel-export with its configuration folder in the test's own (the folder's), which holds
    // no settings file unless the test writes one.
    ExportResult Export(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--paper", "A4"});
        return RunProgram(arguments);
    }

    TempFolder Folder;
};

// For every preset, with the furniture a design file must carry too: the design file saved from
// the options draws, by --design and by --settings, the very bytes the same design draws from
// "Defaults" and from the options themselves.
TEST_F(DesignFileExportTest, EveryPresetDrawsTheSameBytesFromADesignFileAsFromDefaults) {
    const std::vector<std::string> furniture = {
        "--title",        "Etude",   "--page-numbers", "of-pages",
        "--staff-colour", "#203040", "--bars",         "4"};
    for (const StaffPreset& preset : StaffPresets()) {
        const std::string keyword(preset.keyword);
        SCOPED_TRACE(keyword);
        for (const char* format : {"pdf", "svg"}) {
            SCOPED_TRACE(format);
            std::vector<std::string> options = {"--preset", keyword};
            options.insert(options.end(), furniture.begin(), furniture.end());
            const std::string design = Path(keyword + ".korvel");
            const std::string ending = std::string(".") + format;

            std::vector<std::string> direct = options;
            direct.push_back(Path("direct" + ending));
            ASSERT_EQ(Export(direct).status, 0);
            std::vector<std::string> save = options;
            save.insert(save.end(), {"--save-design", design});
            const ExportResult saved = Export(save);
            ASSERT_EQ(saved.status, 0) << saved.err;
            // Only the design file: no page file is made without an output.
            EXPECT_EQ(QDir(QString::fromStdString(Folder.Path())).entryList(QDir::Files).size(), 2)
                << "the design file and the direct page only";

            const std::string text = TempFolder::Read(design);
            ASSERT_EQ(text.rfind("; Korvel design\n", 0), 0u) << text;
            // The same keys as "Defaults" holds them: a settings file made of them draws alike.
            const std::string body = text.substr(text.find("[Design]\n") + 9);
            const std::string settings = Folder.Write("korvel.ini", "[Defaults]\n" + body);

            const ExportResult byDesign = Export({"--design", design, Path("design" + ending)});
            ASSERT_EQ(byDesign.status, 0) << byDesign.err;
            EXPECT_EQ(byDesign.err, "");
            const ExportResult bySettings = Export({"--settings", design, Path("either" + ending)});
            ASSERT_EQ(bySettings.status, 0) << bySettings.err;
            const ExportResult byDefaults =
                Export({"--settings", settings, Path("defaults" + ending)});
            ASSERT_EQ(byDefaults.status, 0) << byDefaults.err;
            const std::string expected = TempFolder::Read(Path("direct" + ending));
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(TempFolder::Read(Path("design" + ending)), expected);
            EXPECT_EQ(TempFolder::Read(Path("either" + ending)), expected);
            EXPECT_EQ(TempFolder::Read(Path("defaults" + ending)), expected);
            for (const char* name : {"direct", "design", "either", "defaults"}) {
                QFile::remove(QString::fromStdString(Path(name) + ending));
            }
            QFile::remove(QString::fromStdString(design));
            QFile::remove(QString::fromStdString(settings));
        }
    }
}

// --design takes the design alone: the unit that reads bare numbers is still the settings
// file's, and options given after it change the design read.
TEST_F(DesignFileExportTest, TheDesignFromTheFileTheUnitFromTheSettingsFile) {
    Folder.Write("config/korvel/korvel.ini", "[Defaults]\nUnits=1\n");  // centimetres
    const std::string design = Path("three.korvel");
    ASSERT_EQ(Export({"--staves", "3", "--save-design", design}).status, 0);
    EXPECT_EQ(TempFolder::Read(design).find("Units"), std::string::npos);
    const ExportResult run = Export({"--design", design, "--margin-top", "2", Path("page.pdf")});
    ASSERT_EQ(run.status, 0) << run.err;
    const RenderedPage page = ReadPdfPage(Path("page.pdf"));
    ASSERT_EQ(page.lines.size(), 15u);
    EXPECT_NEAR(page.lines.front().Centre(), 200, 1);  // 2 cm, in tenths of a millimetre
}

// Saving again keeps what the file holds beside the design, and the file's mode; a link is
// followed, and no temporary file is left beside it.
TEST_F(DesignFileExportTest, SavingAgainKeepsCommentsForeignKeysModeAndLink) {
    const std::string target = Folder.Write(
        "kept.korvel",
        "; Korvel design\n; for the Tuesday choir\n[Design]\nNumberStaves=4\nMine=yes\n"
        "[Elsewhere]\nKey=1\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string link = Path("link.korvel");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(Export({"--design", link, "--staves", "7", "--save-design", link}).status, 0);
    const std::string text = TempFolder::Read(target);
    EXPECT_EQ(text.rfind("; Korvel design\n; for the Tuesday choir\n[Design]\nNumberStaves=7\n"
                         "Mine=yes\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("[Elsewhere]\nKey=1\n"), std::string::npos) << text;
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(QString::fromStdString(Folder.Path())).entryList(QDir::Files).size(), 2);
}

// Files that are no design are refused with their reason, nothing is written, and a file that is
// there is left byte for byte.
TEST_F(DesignFileExportTest, FilesThatAreNoDesignAreRefusedAndLeftAsTheyWere) {
    const std::string text = Folder.Write("notes.txt", "[Defaults]\nNumberStaves=3\n");
    const std::string empty = Folder.Write("empty.korvel", "");
    const std::string large = Path("large.korvel");
    ASSERT_TRUE(WriteTooLargeFile(large, "; Korvel design\n"));
    QDir().mkpath(QString::fromStdString(Path("folder.korvel")));
    const struct {
        const char* name;
        std::string file;
        std::string reason;
    } rows[] = {
        {"a settings file", text,
         "not a Korvel design (its first line is not \"; Korvel design\")"},
        {"an empty file", empty, "not a Korvel design (its first line is not \"; Korvel design\")"},
        {"a missing file", Path("gone.korvel"), "no such file"},
        {"a folder", Path("folder.korvel"), "Is a directory"},
        {"a file larger than a settings file", large, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = TempFolder::Exists(row.file) && row.file != Path("folder.korvel")
                                       ? TempFolder::Read(row.file)
                                       : std::string();
        const ExportResult run = Export({"--design", row.file, Path("page.pdf")});
        EXPECT_EQ(run.status, 2);
        const std::string start = "korvel-export: --design \"" + row.file + "\": ";
        EXPECT_EQ(run.err.rfind(start + row.reason, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_FALSE(TempFolder::Exists(Path("page.pdf")));
        if (!before.empty()) {
            EXPECT_EQ(TempFolder::Read(row.file), before);
        }
    }
    // Saved over: the settings file is kept, the page file not written after the refusal.
    const ExportResult over = Export({"--save-design", text, Path("page.pdf")});
    EXPECT_EQ(over.status, 1);
    EXPECT_EQ(over.err, "korvel-export: cannot write \"" + text +
                            "\": not a Korvel design, so it is left as it is\n");
    EXPECT_EQ(TempFolder::Read(text), "[Defaults]\nNumberStaves=3\n");
    EXPECT_FALSE(TempFolder::Exists(Path("page.pdf")));
    const ExportResult folder = Export({"--save-design", Path("folder.korvel")});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err,
              "korvel-export: cannot write \"" + Path("folder.korvel") + "\": Is a directory\n");
}

}  // namespace
