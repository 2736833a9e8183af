// korvel-export killed with SIGKILL at random moments while it writes an A4 PNG at 1200 dots per
// inch over an old file, on each kind of file system at hand. The temporary file is unnamed
// while it is written, and the swap into place runs in a child process that the kill does not
// stop, so what is left is the old file or the whole new one, and nothing else.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "support/export_process.h"
#include "support/file_system_kinds.h"
#include "support/orphans.h"
#include "support/temp_folder.h"

namespace {

constexpr char kOldSheet[] = "the old sheet";
constexpr int kKills = 100;
// The kills stop early past this, so that a slow build (under the sanitizers) still ends within
// the test's time-out; the count made is reported.
constexpr auto kMostTime = std::chrono::seconds(70);

void WriteOldSheet(const std::string& path) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(kOldSheet), static_cast<qint64>(sizeof kOldSheet - 1));
}

class KilledExportTest : public ::testing::TestWithParam<FileSystemChoice> {};

TEST_P(KilledExportTest, LeavesTheOldFileOrTheWholeNewOne) {
    const TempFolder temp;
    const FolderOnFileSystem place(GetParam(), temp.Path());
    if (place.Path().empty()) {
        GTEST_SKIP() << place.Missing();
    }
    const std::string base = place.Path();
    const std::string kind = place.Kind();
    const std::string folder = base + "out/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string sheet = folder + "sheet.png";
    const std::vector<std::string> arguments{"--paper", "A4", "--dpi", "1200", sheet};

    // A whole run, for the new file's bytes and the length of a run.
    const auto started = std::chrono::steady_clock::now();
    {
        ExportChild whole(arguments);
        ASSERT_EQ(whole.Wait(), 0) << whole.ErrorText();
    }
    const auto run = std::chrono::steady_clock::now() - started;
    const std::string newSheet = TempFolder::Read(sheet);
    ASSERT_GT(newSheet.size(), 1000u);

    AdoptOrphans();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", on " + kind);
    std::mt19937 random(seed);
    // From the start of the process to a tenth past the end of a whole run.
    std::uniform_int_distribution<std::int64_t> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(run).count() * 11 / 10);
    int kills = 0;
    int old = 0;
    int whole = 0;
    int other = 0;
    const auto deadline = std::chrono::steady_clock::now() + kMostTime;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        WriteOldSheet(sheet);
        ExportChild child(arguments);
        ASSERT_TRUE(child.Started());
        // Not a wait for anything: the kill falls at a random moment of the run.
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        child.Signal(SIGKILL);
        const int status = child.Wait();
        WaitForEveryChild();  // the swap into place the kill did not stop
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "status " << status << ": " << child.ErrorText();

        const std::string now = TempFolder::Read(sheet);
        ASSERT_TRUE(now == kOldSheet || now == newSheet)
            << "kill " << kills << " left " << now.size() << " bytes under the name";
        (now == kOldSheet ? old : whole) += 1;
        EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"sheet.png"}) << "kill " << kills;
        for (const std::string& name : FolderEntries(folder)) {
            if (name != "sheet.png") {
                other += 1;
                std::remove((folder + name).c_str());
            }
        }
    }
    std::cout << "on " << kind << ": " << kills << " kills left the old file " << old
              << " times, the whole new one " << whole << " times, and a file beside it " << other
              << " times\n";
    RecordProperty("kills", kills);
    RecordProperty("files_beside", other);
    EXPECT_GE(kills, 10) << "too few kills within the time to tell anything";
}

INSTANTIATE_TEST_SUITE_P(FileSystems, KilledExportTest,
                         ::testing::Values(FileSystemChoice::TestsTemporaryFolder,
                                           FileSystemChoice::SharedMemory),
                         FileSystemChoiceName<::testing::TestParamInfo<FileSystemChoice>>);

}  // namespace
