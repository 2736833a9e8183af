// The classic profile (INI file) functions over plain files: lookup by section and key, and
// rewrites that keep every other byte of the file and replace it atomically.
#include "profile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "types.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

std::string LastWriteError;

std::string_view TrimLeft(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimRight(std::string_view text) {
    const auto last = text.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text) {
    return TrimRight(TrimLeft(text));
}

// Names compare without regard to case, in ASCII only, so the locale cannot change a match.
bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

QString ToQString(const std::string& path) {
    return QString::fromStdString(path);
}

// Where a key stands in the text of a profile file, or where it would go.
struct KeyPlace {
    bool sectionFound = false;
    // Just after the last line of the section that holds a key (or after its header), and
    // whether that line ended in a line break.
    std::size_t afterLastKey = 0;
    bool lastKeyLineEnded = true;
    bool keyFound = false;
    // The key's value: where its text begins and where its line's text ends (before the line
    // break, which a rewrite keeps).
    std::size_t valueBegin = 0;
    std::size_t lineEnd = 0;
    std::string_view value;
};

// Finds `key` in the first section named `section`; later sections of the same name, and later
// lines of the same key, are never consulted, as in the classic functions. One pass over the
// text, so even an enormous file is read once.
KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    KeyPlace place;
    bool inSection = false;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t newline = text.find('\n', begin);
        const bool ended = newline != std::string_view::npos;
        const std::size_t next = ended ? newline + 1 : text.size();
        std::size_t end = ended ? newline : text.size();
        if (end > begin && text[end - 1] == '\r') {
            --end;
        }
        const std::string_view line = text.substr(begin, end - begin);
        const std::string_view content = TrimLeft(line);

        if (content.starts_with('[')) {
            const auto close = content.find(']');
            // A header cut short has no name and starts no section.
            if (close != std::string_view::npos) {
                if (inSection) {
                    break;
                }
                if (SameName(Trim(content.substr(1, close - 1)), section)) {
                    inSection = true;
                    place.sectionFound = true;
                    place.afterLastKey = next;
                    place.lastKeyLineEnded = ended;
                }
            }
        } else if (inSection && !content.starts_with(';')) {
            const auto equals = line.find('=');
            if (equals != std::string_view::npos) {
                place.afterLastKey = next;
                place.lastKeyLineEnded = ended;
                if (SameName(Trim(line.substr(0, equals)), key)) {
                    const std::string_view rest = line.substr(equals + 1);
                    const std::string_view value = Trim(rest);
                    place.keyFound = true;
                    place.valueBegin = begin + equals + 1 + (rest.size() - TrimLeft(rest).size());
                    place.lineEnd = end;
                    place.value = value;
                    return place;
                }
            }
        }
        begin = next;
    }
    return place;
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

// The key's value, trimmed and cut at a NUL byte (the value a C caller would see), or nothing
// when the file, the section or the key is missing.
std::optional<std::string> FindValue(const std::string& section, const std::string& key,
                                     const std::string& fileName) {
    QByteArray contents;
    std::string error;
    if (ReadWholeFile(fileName, contents, error) != ReadResult::Read) {
        return std::nullopt;
    }
    const KeyPlace place =
        FindKey(std::string_view(contents.constData(), contents.size()), section, key);
    if (!place.keyFound) {
        return std::nullopt;
    }
    std::string_view value = place.value;
    value = TrimRight(value.substr(0, value.find('\0')));
    return std::string(value);
}

// The line break the file already uses, so lines added to a CRLF file end like the others.
std::string_view LineBreakOf(std::string_view text) {
    const auto newline = text.find('\n');
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r'
               ? std::string_view("\r\n")
               : std::string_view("\n");
}

// The file's last line, without its line break.
std::string_view LastLine(std::string_view text) {
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    const auto newline = text.rfind('\n');
    return newline == std::string_view::npos ? text : text.substr(newline + 1);
}

bool HasLineBreakOrNul(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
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

// The configuration folder does not exist until the program first writes to it; other missing
// folders are not made, so a mistyped path fails instead of growing folders.
void CreateConfigurationFolderFor(const QFileInfo& target) {
    const std::optional<std::string> folder = ConfigurationFolder();
    if (!folder || target.dir().exists()) {
        return;
    }
    const QString configuration = QDir::cleanPath(QFileInfo(ToQString(*folder)).absoluteFilePath());
    if (QDir::cleanPath(target.absolutePath()) == configuration) {
        QDir().mkpath(configuration);
    }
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
    // A line break would let a value start lines of its own and change the file's structure.
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value) ||
        section.find(']') != std::string::npos || key.find('=') != std::string::npos) {
        return Fail("The text cannot be stored in a settings file.");
    }
    if (fileName.empty()) {
        return Fail(std::strerror(ENOENT));
    }

    QByteArray contents;
    std::string error;
    if (ReadWholeFile(fileName, contents, error) == ReadResult::Failed) {
        return Fail(error);
    }
    const std::string_view text(contents.constData(), contents.size());
    const std::string_view lineBreak = LineBreakOf(text);
    const KeyPlace place = FindKey(text, section, key);

    // The new file is the old one with one piece put in at one place.
    std::size_t keepUntil = 0;
    std::size_t resumeAt = 0;
    std::string piece;
    if (place.keyFound) {
        keepUntil = place.valueBegin;
        resumeAt = place.lineEnd;
        piece = value;
    } else if (place.sectionFound) {
        keepUntil = resumeAt = place.afterLastKey;
        if (!place.lastKeyLineEnded) {
            piece += lineBreak;
        }
        piece += key + "=" + value;
        piece += lineBreak;
    } else {
        keepUntil = resumeAt = text.size();
        if (!text.empty() && !text.ends_with('\n')) {
            piece += lineBreak;
        }
        // A blank line sets the new section apart, unless one is already there.
        if (!text.empty() && !Trim(LastLine(text)).empty()) {
            piece += lineBreak;
        }
        piece += "[" + section + "]";
        piece += lineBreak;
        piece += key + "=" + value;
        piece += lineBreak;
    }

    const QFileInfo target(ToQString(fileName));
    CreateConfigurationFolderFor(target);
    QSaveFile file(target.filePath());
    // Unbuffered, because a short write (a full disk, a size limit) sets no error on the file
    // and a buffered one would surface only at commit, which then still puts the truncated
    // file in place. So every write goes straight to the file and is checked for its whole
    // length, with the system's reason from errno when the file has none.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Fail(file.errorString().toStdString());
    }
    std::string reason;
    const auto write = [&file, &reason](std::string_view bytes) {
        errno = 0;
        if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
            static_cast<qint64>(bytes.size())) {
            return true;
        }
        const int error = errno;
        reason = file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                 : error != 0                         ? std::string(std::strerror(error))
                              : std::string("The file could not be written in full.");
        return false;
    };
    if (!write(text.substr(0, keepUntil)) || !write(piece) || !write(text.substr(resumeAt))) {
        file.cancelWriting();
        return Fail(reason);
    }
    if (!file.commit()) {
        return Fail(file.errorString().toStdString());
    }
    LastWriteError.clear();
    return true;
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
