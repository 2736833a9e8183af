#include "output_cases.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "case_names.h"

namespace {

constexpr uid_t kNobody = 65534;

void WriteFile(const std::string& path, const std::string& text, mode_t mode) {
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        close(fd);
    }
    return bound;
}

void Walk(const std::string& folder, const std::string& below, FolderSnapshot& snapshot) {
    DIR* dir = opendir((folder + below).c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string relative = below + name;
        const std::string path = folder + relative;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) {
            continue;
        }
        FolderEntry& record = snapshot[relative];
        record.type = info.st_mode & S_IFMT;
        record.mode = info.st_mode & 07777;
        record.owner = info.st_uid;
        record.group = info.st_gid;
        record.inode = info.st_ino;
        if (S_ISREG(info.st_mode)) {
            record.content = ReadFile(path);
        } else if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t length = readlink(path.c_str(), target, sizeof target);
            record.content.assign(target, length > 0 ? static_cast<std::size_t>(length) : 0);
        } else if (S_ISDIR(info.st_mode)) {
            Walk(folder, relative + "/", snapshot);
        }
    }
    closedir(dir);
}

}  // namespace

std::vector<OutputCase> OutputCases() {
    const bool root = geteuid() == 0;
    std::vector<OutputCase> cases = {
        {"a folder",
         [](const std::string& folder) {
             mkdir((folder + "Music").c_str(), 0755);
             mkdir((folder + "Music/scores").c_str(), 0755);
             WriteFile(folder + "Music/scores/fugue.txt", "a fugue", 0644);
             return std::optional<std::string>("Music");
         },
         "it is a folder, not a regular file", ""},
        {"a device",
         [](const std::string& folder) -> std::optional<std::string> {
             // The numbers of /dev/null, should anything write to it after all.
             if (mknod((folder + "device").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                 return std::nullopt;
             }
             return "device";
         },
         "it is a device, not a regular file", ""},
        {"a FIFO",
         [](const std::string& folder) {
             mkfifo((folder + "fifo").c_str(), 0644);
             return std::optional<std::string>("fifo");
         },
         "it is a FIFO (a named pipe), not a regular file", ""},
        {"a socket",
         [](const std::string& folder) -> std::optional<std::string> {
             if (!MakeSocket(folder + "socket")) {
                 return std::nullopt;
             }
             return "socket";
         },
         "it is a socket, not a regular file", ""},
        {"a link to a file",
         [](const std::string& folder) {
             mkdir((folder + "real").c_str(), 0755);
             WriteFile(folder + "real/sheet.pdf", "the old sheet", 0640);
             symlink("real/sheet.pdf", (folder + "link.pdf").c_str());
             return std::optional<std::string>("link.pdf");
         },
         "", "real/sheet.pdf"},
        {"a link to a link in another folder",
         [](const std::string& folder) {
             mkdir((folder + "a").c_str(), 0755);
             mkdir((folder + "b").c_str(), 0755);
             WriteFile(folder + "b/sheet.pdf", "the old sheet", 0600);
             symlink("../b/sheet.pdf", (folder + "a/inner.pdf").c_str());
             symlink((folder + "a/inner.pdf").c_str(), (folder + "outer.pdf").c_str());
             return std::optional<std::string>("outer.pdf");
         },
         "", "b/sheet.pdf"},
        {"a dangling link",
         [](const std::string& folder) {
             mkdir((folder + "real").c_str(), 0755);
             symlink("real/new.pdf", (folder + "dangling.pdf").c_str());
             return std::optional<std::string>("dangling.pdf");
         },
         "", "real/new.pdf"},
        {"a dangling link into no folder",
         [](const std::string& folder) {
             symlink("gone/new.pdf", (folder + "dangling.pdf").c_str());
             return std::optional<std::string>("dangling.pdf");
         },
         "No such file or directory", ""},
        {"a link to a folder",
         [](const std::string& folder) {
             mkdir((folder + "scores").c_str(), 0755);
             symlink("scores", (folder + "scores.pdf").c_str());
             return std::optional<std::string>("scores.pdf");
         },
         "it is a folder, not a regular file", ""},
        {"a loop of links",
         [](const std::string& folder) {
             symlink("two.pdf", (folder + "one.pdf").c_str());
             symlink("one.pdf", (folder + "two.pdf").c_str());
             return std::optional<std::string>("one.pdf");
         },
         "Too many levels of symbolic links", ""},
        // cp and a shell's redirection refuse it too; root may write any file.
        {"a read-only file",
         [](const std::string& folder) {
             WriteFile(folder + "sheet.pdf", "the old sheet", 0444);
             return std::optional<std::string>("sheet.pdf");
         },
         root ? "" : "Permission denied", root ? "sheet.pdf" : ""},
        {"another user's file, open to the group",
         [](const std::string& folder) -> std::optional<std::string> {
             WriteFile(folder + "sheet.pdf", "the old sheet", 0664);
             if (chown((folder + "sheet.pdf").c_str(), kNobody, kNobody) != 0) {
                 return std::nullopt;
             }
             return "sheet.pdf";
         },
         "", "sheet.pdf"},
    };
    return cases;
}

std::string OutputCaseName(const OutputCase& output) {
    return TestNameOf(output.name);
}

FolderSnapshot SnapshotOf(const std::string& folder) {
    FolderSnapshot snapshot;
    Walk(folder, "", snapshot);
    return snapshot;
}

void ExpectOnlyWritten(const FolderSnapshot& before, const FolderSnapshot& after,
                       const std::string& written, const std::string& start) {
    FolderSnapshot expected = before;
    if (!written.empty()) {
        const auto old = before.find(written);
        const auto now = after.find(written);
        ASSERT_NE(now, after.end()) << written << " was not written";
        const FolderEntry& file = now->second;
        EXPECT_EQ(file.type, static_cast<mode_t>(S_IFREG)) << written;
        EXPECT_EQ(file.content.rfind(start, 0), 0u) << written << " holds no new file";
        if (old != before.end()) {
            EXPECT_EQ(file.mode, old->second.mode) << written;
            EXPECT_EQ(file.owner, old->second.owner) << written;
            EXPECT_EQ(file.group, old->second.group) << written;
        } else {
            EXPECT_EQ(file.mode, 0644u) << written;
            EXPECT_EQ(file.owner, geteuid()) << written;
        }
        expected[written] = file;
    }
    for (const auto& [path, entry] : after) {
        EXPECT_TRUE(expected.count(path) == 1) << path << " is new";
    }
    for (const auto& [path, entry] : expected) {
        const auto now = after.find(path);
        if (now == after.end()) {
            ADD_FAILURE() << path << " is gone";
        } else {
            EXPECT_TRUE(now->second == entry) << path << " has changed";
        }
    }
}
