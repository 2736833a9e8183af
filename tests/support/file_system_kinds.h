// The kinds of file system a test of files can reach here: the test's own temporary folder and,
// when it is of another kind, the shared memory folder (tmpfs on Linux).
#pragma once

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Every entry of `folder`, hidden ones included: what a kill may have left there.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(QString::fromStdString(folder))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        names.push_back(name.toStdString());
    }
    return names;
}

// The file system's kind, as a test reports it.
inline std::string FileSystemKind(const std::string& folder) {
    struct statfs info {};
    if (statfs(folder.c_str(), &info) != 0) {
        return "unknown";
    }
    switch (static_cast<unsigned long>(info.f_type)) {
        case EXT4_SUPER_MAGIC:  // ext2 and ext3 share it
            return "ext4";
        case TMPFS_MAGIC:
            return "tmpfs";
        case BTRFS_SUPER_MAGIC:
            return "btrfs";
        case XFS_SUPER_MAGIC:
            return "xfs";
        case OVERLAYFS_SUPER_MAGIC:
            return "overlayfs";
        default:
            return "type " + std::to_string(static_cast<unsigned long>(info.f_type));
    }
}

enum class FileSystemChoice { TestsTemporaryFolder, SharedMemory };

inline void PrintTo(FileSystemChoice choice, std::ostream* out) {
    *out << (choice == FileSystemChoice::TestsTemporaryFolder ? "the test's temporary folder"
                                                              : "/dev/shm");
}

template <typename Info>
std::string FileSystemChoiceName(const Info& info) {
    return info.param == FileSystemChoice::TestsTemporaryFolder ? "TheTestsTemporaryFolder"
                                                                : "SharedMemory";
}

// A new folder on the chosen file system, removed with everything in it at the end: the test's
// own temporary folder `own`, or one below /dev/shm where that is writable and of another kind.
class FolderOnFileSystem {
  public:
    FolderOnFileSystem(FileSystemChoice choice, const std::string& own) {
        if (choice == FileSystemChoice::TestsTemporaryFolder) {
            Folder = own;
            return;
        }
        const std::string shared = "/dev/shm/";
        if (access(shared.c_str(), W_OK | X_OK) != 0) {
            Why = "no writable " + shared;
        } else if (FileSystemKind(shared) == FileSystemKind(own)) {
            Why = shared + " is of the same kind as " + own + " (" + FileSystemKind(own) + ")";
        } else {
            Dir.emplace(QString::fromStdString(shared + "korvel-test-XXXXXX"));
            Folder = Dir->isValid() ? Dir->path().toStdString() + "/" : std::string();
        }
    }
    // Ends in '/'; empty when there is no such folder, and Missing() says why.
    const std::string& Path() const { return Folder; }
    const std::string& Missing() const { return Why; }
    std::string Kind() const { return FileSystemKind(Folder); }

  private:
    std::optional<QTemporaryDir> Dir;
    std::string Folder;
    std::string Why;
};
