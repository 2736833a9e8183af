// WholeFile where the process tests cannot reach: what an ordinary user may not replace, an
// owner that cannot be given, outputs that change kind between Open and Commit, and the named
// temporary file of a file system without unnamed files, taken here through the tests' seam.
#include "platform/core/whole_file_p.h"

#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/whole_file_test_seam_p.h"
#include "support/output_cases.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

constexpr char kNewBytes[] = "%PDF- the new sheet";

class WholeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Folder = Temp.Path() + "out/";
        ASSERT_EQ(mkdir(Folder.c_str(), 0777), 0);
        chmod(Folder.c_str(), 0777);  // whatever the umask, open to the user of RunUnprivileged
        OpenToEveryone(Temp.Path());
    }

    // Opens and commits `name` in the folder; the reason when a step fails, else "written".
    std::string Write(const std::string& name) const {
        WholeFile file(Folder + name);
        if (!file.Open() || !file.Commit(kNewBytes)) {
            return file.Error();
        }
        return "written";
    }

    TempFolder Temp;
    std::string Folder;
};

// A file the user may not write is left as it is, as cp and a shell's redirection leave it,
// although the folder would let a new file take its name.
TEST_F(WholeFileTest, AFileThisUserMayNotWriteStays) {
    Temp.Write("out/sheet.pdf", "the old sheet");
    chmod((Folder + "sheet.pdf").c_str(), 0444);
    const FolderSnapshot before = SnapshotOf(Folder);
    EXPECT_EQ(RunUnprivileged([&] { return Write("sheet.pdf"); }), "Permission denied");
    ExpectOnlyWritten(before, SnapshotOf(Folder), "", "");
}

// Where the old owner cannot be given back, the new file is its writer's, with the old mode.
TEST_F(WholeFileTest, AnOwnerThatCannotBeGivenBecomesTheWriters) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs a file of another user's that this one may write";
    }
    Temp.Write("out/sheet.pdf", "the old sheet");
    chmod((Folder + "sheet.pdf").c_str(), 0666);
    EXPECT_EQ(RunUnprivileged([&] {
                  const std::string result = Write("sheet.pdf");
                  struct stat now {};
                  stat((Folder + "sheet.pdf").c_str(), &now);
                  return result + " " + std::to_string(now.st_uid) + " " +
                         std::to_string(now.st_mode & 07777);
              }),
              "written 65534 438");  // 0666
    EXPECT_EQ(TempFolder::Read(Folder + "sheet.pdf"), kNewBytes);
}

// What takes the name while the file is being drawn is no more replaced than what was there.
TEST_F(WholeFileTest, AnOutputThatChangesKindBeforeCommitStays) {
    const struct {
        const char* name;
        bool oldFile;
        void (*change)(const std::string& path);
        const char* reason;
    } rows[] = {
        {"a file become a folder", true,
         [](const std::string& path) {
             unlink(path.c_str());
             mkdir(path.c_str(), 0755);
         },
         "it is a folder, not a regular file"},
        {"a free name taken by a FIFO", false,
         [](const std::string& path) { mkfifo(path.c_str(), 0644); },
         "it is a FIFO (a named pipe), not a regular file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = Folder + "sheet.pdf";
        if (row.oldFile) {
            Temp.Write("out/sheet.pdf", "the old sheet");
        }
        FolderSnapshot changed;
        {
            WholeFile file(path);
            ASSERT_TRUE(file.Open()) << file.Error();
            row.change(path);
            changed = SnapshotOf(Folder);
            std::erase_if(changed, [](const auto& entry) { return entry.first.starts_with('.'); });
            EXPECT_FALSE(file.Commit(kNewBytes));
            EXPECT_EQ(file.Error(), row.reason);
        }
        ExpectOnlyWritten(changed, SnapshotOf(Folder), "", "");
        rmdir(path.c_str());
        unlink(path.c_str());
    }
}

}  // namespace

namespace {

// A new file takes a document's permissions less the user's umask, as any new file does.
TEST_F(WholeFileTest, ANewFileFollowsTheUmask) {
    const struct {
        mode_t umask;
        mode_t mode;
    } rows[] = {{022, 0644}, {077, 0600}, {002, 0664}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.umask);
        const std::string name = "new-" + std::to_string(row.umask) + ".pdf";
        const mode_t previous = umask(row.umask);
        const std::string result = Write(name);
        umask(previous);
        ASSERT_EQ(result, "written");
        struct stat written {};
        ASSERT_EQ(stat((Folder + name).c_str(), &written), 0);
        EXPECT_EQ(written.st_mode & 07777, row.mode);
    }
}

// The swap into place runs in a child kept on the writer's processor; the writer's thread then
// has its own set of processors back, whatever that set was, so nothing it starts later (the PNG
// writer's threads) is held to one processor.
TEST_F(WholeFileTest, TheWritersProcessorsAreItsOwnAfterAReplace) {
    cpu_set_t own;
    ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
    std::vector<int> processors;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &own)) {
            processors.push_back(processor);
        }
    }
    cpu_set_t two;  // a set of its own, other than the whole machine's where it can be
    CPU_ZERO(&two);
    for (std::size_t at = 0; at < std::min<std::size_t>(2, processors.size()); ++at) {
        CPU_SET(processors[at], &two);
    }
    const struct {
        const char* name;
        const cpu_set_t* set;
    } rows[] = {{"the thread's own set", &own}, {"a set of two", &two}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(sched_setaffinity(0, sizeof *row.set, row.set), 0);
        Temp.Write("out/sheet.pdf", "the old sheet");
        const std::string result = Write("sheet.pdf");
        cpu_set_t after;
        ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
        sched_setaffinity(0, sizeof own, &own);
        EXPECT_EQ(result, "written");
        EXPECT_EQ(TempFolder::Read(Folder + "sheet.pdf"), kNewBytes);
        EXPECT_TRUE(CPU_EQUAL(&after, row.set)) << CPU_COUNT(&after) << " processors after";
    }
}

}  // namespace

namespace {

enum class Temporary { Unnamed, Named };
// Said in a failed test's output as the kind of temporary file the program had to make.
void PrintTo(Temporary temporary, std::ostream* out) {
    *out << (temporary == Temporary::Unnamed ? "an unnamed temporary file" : "a named one");
}

// The file system's unnamed files refused while it lives, when `temporary` is Named.
class TemporaryKind {
  public:
    explicit TemporaryKind(Temporary temporary) {
        RefuseUnnamedFilesForTests(temporary == Temporary::Named);
    }
    ~TemporaryKind() { RefuseUnnamedFilesForTests(false); }
    TemporaryKind(const TemporaryKind&) = delete;
    TemporaryKind& operator=(const TemporaryKind&) = delete;
};

// The entries of `folder` that were not in `before`.
std::vector<std::string> NewEntries(const FolderSnapshot& before, const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : SnapshotOf(folder)) {
        if (!before.contains(name)) {
            names.push_back(name);
        }
    }
    return names;
}

class WholeFileOutputTest : public ::testing::TestWithParam<std::tuple<OutputCase, Temporary>> {
  protected:
    TempFolder Temp;
};

// Every output, through either kind of temporary file: only a regular file is replaced, a link
// is followed, and nothing else in the folder moves. While the file is open, an unnamed one
// shows nowhere; a named one is the one hidden new entry.
TEST_P(WholeFileOutputTest, OnlyARegularFileIsReplaced) {
    const auto& [row, temporary] = GetParam();
    const std::string folder = Temp.Path() + "out/";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::optional<std::string> name = row.make(folder);
    if (!name) {
        GTEST_SKIP() << "this user may not make " << row.name;
    }
    const FolderSnapshot before = SnapshotOf(folder);
    const TemporaryKind kind(temporary);
    WholeFile file(folder + *name);
    const bool committed = file.Open() && [&] {
        const std::vector<std::string> open = NewEntries(before, folder);
        if (temporary == Temporary::Unnamed) {
            EXPECT_EQ(open, std::vector<std::string>{});
        } else {
            EXPECT_EQ(open.size(), 1u);
            const std::string temporaryName =
                open.empty() ? "" : open.front().substr(open.front().rfind('/') + 1);
            EXPECT_TRUE(temporaryName.starts_with('.')) << temporaryName;
        }
        return file.Commit(kNewBytes);
    }();
    EXPECT_EQ(committed, row.reason.empty()) << file.Error();
    EXPECT_EQ(file.Error(), row.reason);
    ExpectOnlyWritten(before, SnapshotOf(folder), row.written, "%PDF-");
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, WholeFileOutputTest,
    ::testing::Combine(::testing::ValuesIn(OutputCases()),
                       ::testing::Values(Temporary::Unnamed, Temporary::Named)),
    [](const ::testing::TestParamInfo<std::tuple<OutputCase, Temporary>>& info) {
        return OutputCaseName(std::get<0>(info.param)) +
               (std::get<1>(info.param) == Temporary::Unnamed ? "_Unnamed" : "_Named");
    });

// Without unnamed files, a signal the program can handle still takes the named temporary file
// along and ends the program with that signal; the old file stays.
TEST_F(WholeFileTest, ANamedTemporaryFileGoesWithASignal) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string path = Temp.Write("out/sheet.pdf", "the old sheet");
        int opened[2];
        ASSERT_EQ(pipe(opened), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only what the file's opening needs; the signal ends the child in pause(), through
            // the handler that the first WholeFile of this process or of the test's own set up.
            RefuseUnnamedFilesForTests(true);
            WholeFile file(path);
            const char result = file.Open() ? 'y' : 'n';
            (void)!write(opened[1], &result, 1);
            pause();
            _exit(0);
        }
        close(opened[1]);
        char result = 0;
        ASSERT_EQ(read(opened[0], &result, 1), 1);
        close(opened[0]);
        EXPECT_EQ(result, 'y');
        const std::vector<std::string> open = NewEntries({{"sheet.pdf", {}}}, Folder);
        EXPECT_EQ(open.size(), 1u) << "the named temporary file is there while it is written";
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(TempFolder::Read(path), "the old sheet");
        EXPECT_EQ(NewEntries({{"sheet.pdf", {}}}, Folder), std::vector<std::string>{});
    }
}

}  // namespace
