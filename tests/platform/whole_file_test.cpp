// WholeFile where the process tests cannot reach: what an ordinary user may not replace, an
// owner that cannot be given, and outputs that change kind between Open and Commit.
#include "platform/core/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
