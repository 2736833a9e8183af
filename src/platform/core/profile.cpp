// The classic profile (INI file) functions over plain files: lookup by section and key, and
// rewrites that keep every other byte of the file and replace it atomically.
#include "profile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "profile_file.h"
#include "profile_text.h"
#include "program_identity.h"
#include "translation.h"
#include "types.h"
#include "whole_file_p.h"

namespace {

std::string LastWriteError;

QString ToQString(const std::string& path) {
    return QString::fromStdString(path);
}

bool LastWriteFoundUnreadable = false;

bool Fail(std::string reason) {
    LastWriteError = std::move(reason);
    return false;
}

// A file that is there and not a regular one (a folder, a FIFO, a device) is never replaced by
// a settings file: the reason, or nothing for a regular file or none at all.
std::optional<std::string> NotReplaceable(const std::string& fileName) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return S_ISDIR(info.st_mode) ? std::strerror(EISDIR)
                                 : Translate("Profile", "Not a regular file");
}

// $XDG_CONFIG_HOME/NAME, else $HOME/.config/NAME, NAME the program's folder name. As the XDG
// base directory rules say, an empty or relative XDG_CONFIG_HOME is ignored.
std::optional<std::string> ConfigurationFolder() {
    const QString name = QString::fromStdString(RunningProgram().folderName);
    if (name.isEmpty()) {
        return std::nullopt;
    }
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString home = qEnvironmentVariable("HOME");
    QString base;
    if (!config.isEmpty() && QDir::isAbsolutePath(config)) {
        base = config;
    } else if (!home.isEmpty()) {
        base = home + (home.endsWith('/') ? ".config" : "/.config");
    } else {
        return std::nullopt;
    }
    return (base + (base.endsWith('/') ? name : "/" + name)).toStdString();
}

// Makes `folder` and the folders above it that are missing, one at a time, so that a failure
// names the folder that could not be made and the system's reason for it.
std::optional<std::string> MakeFolders(const QString& folder) {
    const QFileInfo info(folder);
    const auto failure = [&info](int error) {
        return QCoreApplication::translate("Profile", "The folder \"%1\" could not be made: %2")
            .arg(info.absoluteFilePath(), QString::fromLocal8Bit(std::strerror(error)))
            .toStdString();
    };
    if (info.isDir()) {
        return std::nullopt;
    }
    // A file where the folder should be: the folder cannot be made for it.
    if (info.exists()) {
        return failure(EEXIST);
    }
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath()) {
        if (std::optional<std::string> error = MakeFolders(parent)) {
            return error;
        }
    }
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    if (::mkdir(path.constData(), 0777) != 0) {
        const int error = errno;
        // Made meanwhile by another program: as good as made here.
        if (error != EEXIST || !QFileInfo(folder).isDir()) {
            return failure(error);
        }
    }
    return std::nullopt;
}

// The configuration folder does not exist until the program first writes to it; other missing
// folders are not made, so a mistyped path fails instead of growing folders.
std::optional<std::string> CreateConfigurationFolderFor(const QFileInfo& target) {
    const std::optional<std::string> folder = ConfigurationFolder();
    if (!folder || target.dir().exists()) {
        return std::nullopt;
    }
    const QString configuration = QDir::cleanPath(QFileInfo(ToQString(*folder)).absoluteFilePath());
    if (QDir::cleanPath(target.absolutePath()) != configuration) {
        return std::nullopt;
    }
    return MakeFolders(configuration);
}

// Puts `contents` in place of the file in one step, as a page file is put in place (the owner
// and mode kept, a link followed, nothing left by a kill where the file system has unnamed
// files), and on the disk before it takes the name: a failure leaves the old file as it was.
bool ReplaceFile(const std::string& fileName, std::string_view contents) {
    const QFileInfo target(ToQString(fileName));
    if (std::optional<std::string> error = CreateConfigurationFolderFor(target)) {
        return Fail(*error);
    }
    WholeFile file(fileName, WholeFileSync::ToDisk);
    if (!file.Open() || !file.Commit(contents)) {
        return Fail(file.Error());
    }
    LastWriteError.clear();
    return true;
}

}  // namespace

unsigned GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                              const std::string& fileName) {
    return FindProfileInt(ReadProfileFile(fileName).text, section, key, defaultValue);
}

int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& defaultText, char* buffer, int size,
                            const std::string& fileName) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const std::string text =
        FindProfileString(ReadProfileFile(fileName).text, section, key, defaultText, size);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName) {
    return WritePrivateProfileStrings(section, {{key, value}}, fileName);
}

bool WritePrivateProfileStrings(const std::string& section,
                                const std::vector<ProfileEntry>& entries,
                                const std::string& fileName, UnreadableProfile unreadable,
                                std::string_view opening) {
    LastWriteFoundUnreadable = false;
    for (const ProfileEntry& entry : entries) {
        // A line break would let a value start lines of its own and change the file's structure.
        if (!ProfileTextStorable(section, entry.key, entry.value)) {
            return Fail(Translate("Profile", "The text cannot be stored in a settings file."));
        }
    }
    if (fileName.empty()) {
        return Fail(std::strerror(ENOENT));
    }
    if (entries.empty()) {
        LastWriteError.clear();
        return true;
    }
    // Looked at before anything is read, so that a FIFO is never waited for.
    if (std::optional<std::string> reason = NotReplaceable(fileName)) {
        return Fail(*reason);
    }
    ProfileSnapshot contents = ReadProfileFile(fileName);
    if (contents.state == ProfileFileState::Unreadable && unreadable == UnreadableProfile::Keep) {
        LastWriteFoundUnreadable = true;
        return Fail(contents.reason);
    }
    std::string& text = contents.text;
    if (text.empty()) {
        text = opening;
    }
    for (const ProfileEntry& entry : entries) {
        if (entry.remove) {
            RemoveProfileKey(text, section, entry.key);
        } else {
            SetProfileValue(text, section, entry.key, entry.value);
        }
    }
    // A file that the next read would refuse is not written.
    if (text.size() > kLargestProfileFile) {
        return Fail(
            Translate("Profile", "The settings file would grow larger than the most it may hold"));
    }
    return ReplaceFile(fileName, text);
}

std::string LastProfileWriteError() {
    return LastWriteError;
}

bool LastProfileWriteFoundUnreadable() {
    return LastWriteFoundUnreadable;
}

int OpenFile(const std::string& fileName, unsigned style) {
    if (style != OF_EXIST || fileName.empty()) {
        return -1;
    }
    const QFileInfo info(ToQString(fileName));
    return info.exists() && !info.isDir() ? 1 : -1;
}

unsigned GetWindowsDirectory(char* buffer, unsigned size) {
    const std::optional<std::string> folder = ConfigurationFolder();
    if (!folder || buffer == nullptr || folder->size() + 1 > size) {
        return 0;
    }
    std::memcpy(buffer, folder->c_str(), folder->size() + 1);
    return static_cast<unsigned>(folder->size());
}

std::optional<std::string> SystemConfigurationFile(const std::string& fileName) {
    const QString name = QString::fromStdString(RunningProgram().folderName);
    if (name.isEmpty()) {
        return std::nullopt;
    }
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty()) {
        dirs = "/etc/xdg";
    }
    for (const QString& dir : dirs.split(':', Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(dir)) {
            continue;
        }
        const std::string path =
            (dir + (dir.endsWith('/') ? "" : "/") + name + "/").toStdString() + fileName;
        if (OpenFile(path, OF_EXIST) == 1) {
            return path;
        }
    }
    return std::nullopt;
}
