// The kinds of file system a test of files can reach here: the test's own temporary folder and,
// when it is of another kind, the shared memory folder (tmpfs on Linux).
#pragma once

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <optional>
#include <string>

struct FileSystemPlace {
    std::string kind;    // "ext4", "tmpfs", ... as the test reports it
    std::string folder;  // a folder on it where new folders may be made, ending in '/'
};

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

// /dev/shm, where it is writable and of another kind than `ownFolder`, the test's own.
inline std::optional<FileSystemPlace> OtherFileSystem(const std::string& ownFolder) {
    const std::string shared = "/dev/shm/";
    if (access(shared.c_str(), W_OK | X_OK) != 0 ||
        FileSystemKind(shared) == FileSystemKind(ownFolder)) {
        return std::nullopt;
    }
    return FileSystemPlace{FileSystemKind(shared), shared};
}
