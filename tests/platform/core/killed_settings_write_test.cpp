// The settings file killed with SIGKILL at random moments while a program writes it again and
// again, on each kind of file system at hand: what is left under its name is the old file or a
// whole version, and nothing beside it. The swap into place runs in a child process that a kill
// of the writer does not stop; a kill of the writer's whole process group stops that child too,
// and can then leave a whole version under a hidden name, from the instant between linking the
// unnamed file in and swapping it into place: such files are counted. A program that writes the
// file without pause spends a far larger share of its time in that instant than a real one does,
// so the count is an upper bound on how often it happens.
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>
#include <tuple>

#include "platform/core/settings_writer/settings_versions.h"
#include "support/file_system_kinds.h"
#include "support/orphans.h"
#include "support/temp_folder.h"

namespace {

constexpr char kOldText[] = "[Defaults]\nVersion=old\n";
constexpr int kKills = 100;
// The kills stop early past this, so that a slow build still ends within the test's time-out.
constexpr auto kMostTime = std::chrono::seconds(60);
// Generous bounds on events that take milliseconds.
constexpr int kStartBound = 30000;
constexpr auto kFirstWriteBound = std::chrono::seconds(30);

std::string ReadWhole(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Whom the kill is sent to: the writer, as `kill -9 PID` does, or its process group, as a
// terminal's or a service manager's stop does.
enum class KillTarget { Writer, WritersGroup };

void PrintTo(KillTarget target, std::ostream* out) {
    *out << (target == KillTarget::Writer ? "the writer" : "its process group");
}

class KilledSettingsWriteTest
    : public ::testing::TestWithParam<std::tuple<FileSystemChoice, KillTarget>> {};

TEST_P(KilledSettingsWriteTest, LeavesTheOldFileOrAWholeVersion) {
    const TempFolder temp;
    const auto [choice, target] = GetParam();
    const FolderOnFileSystem place(choice, temp.Path());
    if (place.Path().empty()) {
        GTEST_SKIP() << place.Missing();
    }
    const std::string folder = place.Path() + "config/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string settings = folder + "korvel.ini";

    AdoptOrphans();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", on " + place.Kind());
    std::mt19937 random(seed);
    // A write of the settings file takes from tens of microseconds (tmpfs) to milliseconds (a
    // disk's sync); the kill falls within the first few after the first write has landed.
    std::uniform_int_distribution<int> moment(0, 5000);
    int kills = 0;
    int old = 0;
    int whole = 0;
    int hidden = 0;
    const auto deadline = std::chrono::steady_clock::now() + kMostTime;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        {
            QFile file(QString::fromStdString(settings));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(kOldText);
        }
        QProcess writer;
        if (target == KillTarget::WritersGroup) {
            writer.setChildProcessModifier([] { setpgid(0, 0); });
        }
        writer.start(QStringLiteral(KORVEL_SETTINGS_WRITER), {QString::fromStdString(settings)});
        ASSERT_TRUE(writer.waitForStarted(kStartBound)) << writer.errorString().toStdString();
        // Half the kills fall on the writer's start, half once it is writing again and again.
        if (kills % 2 == 1) {
            const auto bound = std::chrono::steady_clock::now() + kFirstWriteBound;
            while (ReadWhole(settings) == kOldText && writer.state() == QProcess::Running) {
                ASSERT_LT(std::chrono::steady_clock::now(), bound) << "the writer never wrote";
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ASSERT_EQ(writer.state(), QProcess::Running)
            << "the writer ended: " << writer.readAllStandardError().toStdString();
        if (target == KillTarget::WritersGroup) {
            kill(-static_cast<pid_t>(writer.processId()), SIGKILL);
        } else {
            writer.kill();
        }
        ASSERT_TRUE(writer.waitForFinished(kStartBound));
        WaitForEveryChild();  // the swap into place the kill did not stop

        const std::string now = ReadWhole(settings);
        ASSERT_TRUE(now == kOldText || WholeVersion(now))
            << "kill " << kills << " left " << now.size() << " bytes under the name";
        (now == kOldText ? old : whole) += 1;
        for (const std::string& name : FolderEntries(folder)) {
            if (name == "korvel.ini") {
                continue;
            }
            ASSERT_EQ(target, KillTarget::WritersGroup) << "kill " << kills << " left " << name;
            ASSERT_TRUE(name.starts_with(".korvel.ini.")) << "kill " << kills << " left " << name;
            const std::string left = ReadWhole(folder + name);
            ASSERT_TRUE(left == kOldText || WholeVersion(left))
                << "kill " << kills << " left a partial " << name;
            ++hidden;
            QFile::remove(QString::fromStdString(folder + name));
        }
    }
    std::cout << "on " << place.Kind() << ": " << kills << " kills of "
              << (target == KillTarget::Writer ? "a program" : "the process group of a program")
              << " writing the "
              << "settings file left the old file " << old << " times, a whole version " << whole
              << " times, and a whole version under a hidden name " << hidden << " times\n";
    RecordProperty("kills", kills);
    RecordProperty("hidden_left", hidden);
    EXPECT_GE(kills, 10) << "too few kills within the time to tell anything";
    EXPECT_GT(whole, 0) << "no kill fell after a write: the test tells nothing";
    // Even writing without pause, the hidden name lasts a small share of each write.
    EXPECT_LE(hidden * 5, kills) << "the hidden name stays too long";
}

INSTANTIATE_TEST_SUITE_P(
    FileSystems, KilledSettingsWriteTest,
    ::testing::Combine(::testing::Values(FileSystemChoice::TestsTemporaryFolder,
                                         FileSystemChoice::SharedMemory),
                       ::testing::Values(KillTarget::Writer, KillTarget::WritersGroup)),
    [](const ::testing::TestParamInfo<std::tuple<FileSystemChoice, KillTarget>>& info) {
        const ::testing::TestParamInfo<FileSystemChoice> place(std::get<0>(info.param), info.index);
        return FileSystemChoiceName(place) + (std::get<1>(info.param) == KillTarget::Writer
                                                  ? "_KillOfTheWriter"
                                                  : "_KillOfItsGroup");
    });

}  // namespace
