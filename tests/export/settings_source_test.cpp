// korvel-export's settings from any kind of file, as a shell hands them over: a pipe, process
// substitution, standard input; and the files it refuses to take for the default design.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "platform/core/profile_file.h"
#include "support/export_process.h"
#include "support/fifo_feed.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"
#include "support/unprivileged.h"

namespace {

class SettingsSourceTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return Folder.Path() + name; }
    // Three staves: the default design would draw two.
    std::string ThreeStaves() const {
        return Folder.Write("my.ini", "[Defaults]\nNumberStaves=3\nUnits=1\n");
    }
    // The run refused the settings file with `reason` and wrote nothing.
    void ExpectRefused(const ExportResult& run, const std::string& file,
                       const std::string& reason) {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "korvel-export: cannot read the settings file \"" + file +
                               "\": " + reason + "\n");
        EXPECT_FALSE(TempFolder::Exists(Path("page.pdf")));
    }

    TempFolder Folder;
};

// Each way gives the stored design whole: every key, though a pipe can be read only once.
TEST_F(SettingsSourceTest, APipeProcessSubstitutionOrStandardInputGivesTheWholeDesign) {
    const std::string settings = ThreeStaves();
    const char* ways[] = {
        R"(exec "$0" --paper A4 --settings <(cat "$1") "$2")",
        R"(cat "$1" | "$0" --paper A4 --settings /dev/stdin "$2")",
        R"(exec "$0" --paper A4 --settings /dev/stdin "$2" < "$1")",
    };
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        QFile::remove(QString::fromStdString(Path("page.pdf")));
        const ExportResult run =
            RunProgram({"-c", way, ExportProgram(), settings, Path("page.pdf")}, {}, "/bin/bash");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadPdfPage(Path("page.pdf")).lines.size(), 15u);
    }
    // The unit stored with the design reads a bare number: 2 cm.
    const ExportResult run = RunProgram(
        {"-c", R"(cat "$1" | "$0" --paper A4 --staves 1 --margin-top 2 --settings /dev/stdin "$2")",
         ExportProgram(), settings, Path("page.pdf")},
        {}, "/bin/bash");
    ASSERT_EQ(run.status, 0) << run.err;
    const RenderedPage page = ReadPdfPage(Path("page.pdf"));
    ASSERT_EQ(page.lines.size(), 5u);
    EXPECT_NEAR(page.lines.front().Centre(), 200, 1);
}

// Without a file of the user's own, the system-wide design is the default, and a bare number is
// read in the system-wide unit, else in the locale's.
TEST_F(SettingsSourceTest, TheSystemWideDesignAndTheLocalesUnit) {
    const struct {
        std::string systemWide;  // [Defaults] of the system-wide file
        const char* measurement;
        std::size_t lines;
        int top;  // where the first line lies, in tenths of a millimetre
    } rows[] = {
        {"", kInchLocale, 5, 254},
        {"", kMetricLocale, 5, 10},
        {"NumberStaves=3\n", kInchLocale, 15, 254},
        {"NumberStaves=3\nUnits=1\n", kInchLocale, 15, 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.systemWide + row.measurement);
        Folder.Write(Folder.SystemFolder() + "korvel.ini", "[Defaults]\n" + row.systemWide);
        const std::vector<std::string> staves =
            row.lines == 5 ? std::vector<std::string>{"--staves", "1"} : std::vector<std::string>{};
        std::vector<std::string> arguments{"--paper", "A4", "--margin-top", "1"};
        arguments.insert(arguments.end(), staves.begin(), staves.end());
        arguments.push_back(Path("page.pdf"));
        const ExportResult run =
            RunProgram(arguments, {"LOCPATH=" + kTestLocalePath,
                                   "LC_ALL=", std::string("LC_MEASUREMENT=") + row.measurement});
        ASSERT_EQ(run.status, 0) << run.err;
        const RenderedPage page = ReadPdfPage(Path("page.pdf"));
        ASSERT_EQ(page.lines.size(), row.lines);
        EXPECT_NEAR(page.lines.front().Centre(), row.top, 1);
    }
    EXPECT_FALSE(TempFolder::Exists(Folder.ConfigFolder() + "korvel.ini"));
}

TEST_F(SettingsSourceTest, FilesThatCannotBeReadAreRefusedWithTheReason) {
    const std::string large = Folder.Write(
        "large.ini", "[Defaults]\nNumberStaves=3\n" + std::string(kLargestProfileFile, ';'));
    Folder.Write("folder/inside", "");
    const struct {
        std::string file;
        std::string reason;
    } rows[] = {
        {"/dev/zero", "Larger than 16 MB, the most a settings file may hold"},
        {large, "Larger than 16 MB, the most a settings file may hold"},
        {Path("folder"), "Is a directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        ExpectRefused(RunProgram({"--paper", "A4", "--settings", row.file, Path("page.pdf")}),
                      row.file, row.reason);
    }
    // The desktop program's own file is refused the same way.
    const std::string program = Path("program/korvel-export");
    QDir().mkpath(QString::fromStdString(Path("program")));
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(ExportProgram()), QString::fromStdString(program)));
    Folder.Write("program/korvel.ini/inside", "");
    Folder.Write(Folder.ConfigFolder() + "korvel.ini", std::string(kLargestProfileFile + 1, ';'));
    ExpectRefused(RunProgram({"--paper", "A4", Path("page.pdf")}, {}, program),
                  Folder.ConfigFolder() + "korvel.ini",
                  "Larger than 16 MB, the most a settings file may hold");
}

// Nobody writes to the FIFO: the run ends with the reason once the wait is over.
TEST_F(SettingsSourceTest, AFifoNobodyWritesToIsRefusedAfterItsWait) {
    const std::string fifo = Path("korvel.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ExpectRefused(RunProgram({"--paper", "A4", "--settings", fifo, Path("page.pdf")}), fifo,
                  "Neither data nor the end of the file came within 10 seconds");
}

// The writer sends a line every half second and never ends the file, so no wait for more data
// is ever long: the run still ends, refusing the file, once the whole read's bound is over. A
// read bounded only by its silence would run until the test's own guard against hangs.
TEST_F(SettingsSourceTest, AFifoThatNeverEndsIsRefusedAfterTheWholeReadsBound) {
    const std::string fifo = Path("korvel.ini");
    FifoFeed feed(fifo);
    ASSERT_TRUE(feed.Made());
    feed.KeepSending("; one more line\n", std::chrono::milliseconds(500));
    static_assert(kLongestProfileRead == 10000, "the reason below names the bound");
    ExpectRefused(RunProgram({"--paper", "A4", "--settings", fifo, Path("page.pdf")}), fifo,
                  "The file did not arrive whole within 10 seconds");
}

// Permission bits do not stop root: the program runs as an ordinary user.
TEST_F(SettingsSourceTest, AFileWithoutPermissionIsRefusedNotTakenAsMissing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "run as root to read another user's file as an ordinary user";
    }
    const std::string settings = ThreeStaves();
    chmod(settings.c_str(), 0600);
    OpenToEveryone(Folder.Path());
    QProcess process;
    process.setChildProcessModifier([] {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(99);
        }
    });
    process.start(QString::fromStdString(ExportProgram()),
                  {"--paper", "A4", "--settings", QString::fromStdString(settings),
                   QString::fromStdString(Path("page.pdf"))});
    ASSERT_TRUE(process.waitForFinished(60000));
    ExportResult run;
    run.status = process.exitCode();
    run.err = process.readAllStandardError().toStdString();
    ExpectRefused(run, settings, "Permission denied");
}

}  // namespace
