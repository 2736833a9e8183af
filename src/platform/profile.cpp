// The classic profile (INI file) functions over plain files: lookup by section and key, and
// rewrites that keep every other byte of the file and replace it atomically.
#include "profile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "profile_text.h"
#include "types.h"

namespace {

std::string LastWriteError;

QString ToQString(const std::string& path) {
    return QString::fromStdString(path);
}

enum class ReadResult { Read, Missing, Failed };

// The whole file, read once. A missing file is no failure: it reads as empty. A file that is
// there but cannot be read (a folder in its place) fails, so that a write never replaces it.
ReadResult ReadWholeFile(const std::string& fileName, QByteArray& contents, std::string& error) {
    const QFileInfo info(ToQString(fileName));
    if (fileName.empty() || !info.exists()) {
        return ReadResult::Missing;
    }
    if (info.isDir()) {
        error = std::strerror(EISDIR);
        return ReadResult::Failed;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return ReadResult::Failed;
    }
    contents = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString().toStdString();
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

// The key's value as FindProfileValue gives it, or nothing when the file, the section or the
// key is missing.
std::optional<std::string> FindValue(const std::string& section, const std::string& key,
                                     const std::string& fileName) {
    QByteArray contents;
    std::string error;
    if (ReadWholeFile(fileName, contents, error) != ReadResult::Read) {
        return std::nullopt;
    }
    return FindProfileValue(std::string_view(contents.constData(), contents.size()), section, key);
}

bool Fail(std::string reason) {
    LastWriteError = std::move(reason);
    return false;
}

// $XDG_CONFIG_HOME/korvel, else $HOME/.config/korvel. As the XDG base directory rules say, an
// empty or relative XDG_CONFIG_HOME is ignored.
std::optional<std::string> ConfigurationFolder() {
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
    return (base + (base.endsWith('/') ? "korvel" : "/korvel")).toStdString();
}

// Makes `folder` and the folders above it that are missing, one at a time, so that a failure
// names the folder that could not be made and the system's reason for it.
std::optional<std::string> MakeFolders(const QString& folder) {
    const QFileInfo info(folder);
    const auto failure = [&info](int error) {
        return "The folder \"" + info.absoluteFilePath().toStdString() +
               "\" could not be made: " + std::strerror(error);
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

// Puts `contents` in place of the file in one step: a failure leaves the old file as it was.
bool ReplaceFile(const std::string& fileName, std::string_view contents) {
    const QFileInfo target(ToQString(fileName));
    if (std::optional<std::string> error = CreateConfigurationFolderFor(target)) {
        return Fail(*error);
    }
    QSaveFile file(target.filePath());
    // Unbuffered, because a short write (a full disk, a size limit) sets no error on the file
    // and a buffered one would surface only at commit, which then still puts the truncated
    // file in place. So the text goes straight to the file and is checked for its whole
    // length, with the system's reason from errno when the file has none.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Fail(file.errorString().toStdString());
    }
    errno = 0;
    if (file.write(contents.data(), static_cast<qint64>(contents.size())) !=
        static_cast<qint64>(contents.size())) {
        const int error = errno;
        std::string reason = file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                             : error != 0 ? std::string(std::strerror(error))
                                          : std::string("The file could not be written in full.");
        file.cancelWriting();
        return Fail(std::move(reason));
    }
    if (!file.commit()) {
        return Fail(file.errorString().toStdString());
    }
    LastWriteError.clear();
    return true;
}

}  // namespace

unsigned GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                              const std::string& fileName) {
    const std::optional<std::string> value = FindValue(section, key, fileName);
    if (!value || value->empty()) {
        return static_cast<unsigned>(defaultValue);
    }
    std::string_view text = *value;
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Digits accumulate modulo 2^32 (unsigned, so wrapping is defined), which keeps the low
    // 16 bits exactly as a 16-bit reader would have wrapped them.
    unsigned number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        number = number * 10u + static_cast<unsigned>(c - '0');
    }
    return negative ? 0u - number : number;
}

int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& defaultText, char* buffer, int size,
                            const std::string& fileName) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const std::string text = FindValue(section, key, fileName).value_or(defaultText);
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName) {
    return WritePrivateProfileStrings(section, {{key, value}}, fileName);
}

bool WritePrivateProfileStrings(const std::string& section,
                                const std::vector<ProfileEntry>& entries,
                                const std::string& fileName) {
    for (const ProfileEntry& entry : entries) {
        // A line break would let a value start lines of its own and change the file's structure.
        if (!ProfileTextStorable(section, entry.key, entry.value)) {
            return Fail("The text cannot be stored in a settings file.");
        }
    }
    if (fileName.empty()) {
        return Fail(std::strerror(ENOENT));
    }
    if (entries.empty()) {
        LastWriteError.clear();
        return true;
    }

    QByteArray contents;
    std::string error;
    if (ReadWholeFile(fileName, contents, error) == ReadResult::Failed) {
        return Fail(error);
    }
    std::string text(contents.constData(), static_cast<std::size_t>(contents.size()));
    contents.clear();
    for (const ProfileEntry& entry : entries) {
        SetProfileValue(text, section, entry.key, entry.value);
    }
    return ReplaceFile(fileName, text);
}

std::string LastProfileWriteError() {
    return LastWriteError;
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
