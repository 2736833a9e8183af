// The classic profile (INI file) functions and the file services the settings file relies on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading: section and key names compare without regard to case, values are trimmed and lose one
// pair of surrounding double quotes, the first section of the name and its first line of the
// key win, and a missing file reads as empty. Each call reads the file once, whole, within the
// bounds of ReadProfileFile; a file that cannot be read gives the defaults here, so a caller
// that must tell the two reads it with ReadProfileFile and looks the keys up in the text. Lines end
// in LF, CR LF or CR alone, and a UTF-8 byte order mark opens no line; a write keeps both. A file
// name without a folder names a file in the current folder.

// The integer value of `key` in `section` of `fileName` (ProfileInteger: leading digits,
// optional sign; digits wrap modulo 2^32, so the low 16 bits are what a 16-bit reader gives), or
// `defaultValue` when the key or the file is missing or the value is empty. A value that does
// not begin with a number gives 0.
unsigned GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                              const std::string& fileName);
// Copies the key's text (or `defaultText`) into `buffer`, cut to `size` - 1 characters and to
// a NUL byte, and ends it with NUL; returns its length.
int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& defaultText, char* buffer, int size,
                            const std::string& fileName);
// Sets `key` in `section`, keeping every other line and comment: replaces the value in place,
// else adds the key after the last key of the section, else adds the section at the end. The
// file (and the configuration folder, when the file lies in it) is created when missing, and
// replaced whole and atomically, so a failed write leaves the old file as it was; the new file
// keeps the old one's owner, group and mode where the system allows. False when the file (or the
// folder) could not be made or written, when the file there cannot be read or is no regular
// file, or when a text would change the file's structure (see ProfileTextStorable).
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName);
struct ProfileEntry {
    std::string key;
    std::string value;
    // The key's lines are removed instead, as a classic write of no value does.
    bool remove = false;
};
// What a write does with a file that is there but cannot be read (no permission, larger than a
// settings file may be): keep it and fail, so that nothing it holds is lost unseen, or put a
// new file with the keys alone in its place, once the user has agreed to lose it.
enum class UnreadableProfile { Keep, Replace };
// Sets each key in turn, exactly as that many WritePrivateProfileString calls would, but reads
// and replaces the file once: after a crash at any moment the file holds all the changes or
// none, and a failure leaves it as it was. Nothing is written when any text cannot be stored,
// nor over a folder, FIFO or device. A file that is missing or empty begins with `opening` (the
// line that tells a kind of file, ended by its line break) before the keys.
bool WritePrivateProfileStrings(const std::string& section,
                                const std::vector<ProfileEntry>& entries,
                                const std::string& fileName,
                                UnreadableProfile unreadable = UnreadableProfile::Keep,
                                std::string_view opening = {});
// Why the last write of the profile functions failed, in the system's words; empty after a success.
std::string LastProfileWriteError();
// Whether the last write failed because the file there could not be read, and was kept.
bool LastProfileWriteFoundUnreadable();

// With OF_EXIST: whether the file exists (returns 1) or not, or is a folder (returns -1). Other
// styles are not provided and return -1.
int OpenFile(const std::string& fileName, unsigned style);
// The user's configuration folder for this program, $XDG_CONFIG_HOME/NAME, else
// $HOME/.config/NAME (NAME the program's folder name), without a final '/'; returns its length,
// 0 when the program has no folder name, neither variable is set
// or `size` cannot hold it with its NUL. The folder is not created here: the first write does.
unsigned GetWindowsDirectory(char* buffer, unsigned size);
// The system-wide file `fileName` of this program, DIR/NAME/fileName for the first DIR of
// $XDG_CONFIG_DIRS (colon-separated; /etc/xdg when unset or empty; relative entries ignored)
// where that file exists; nothing when none has it or the program has no folder name. Such a
// file is read, never written.
std::optional<std::string> SystemConfigurationFile(const std::string& fileName);
