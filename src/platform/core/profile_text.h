// The text of a profile (INI) file: finding a key's value and setting one, on the text alone, so
// that a file is read once and written once however many keys change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lines end in LF, CR LF or CR alone; a UTF-8 byte order mark before the first line is not part
// of it. Section and key names compare without regard to case (ASCII only); the first section
// of the name and its first line of the key win.

// The text after its UTF-8 byte order mark, if it has one.
std::string_view WithoutByteOrderMark(std::string_view text);

// The key's value: trimmed, cut at a NUL byte, and without one pair of surrounding double
// quotes; nothing when the section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The key's text as GetPrivateProfileString gives it: its value, else `defaultText`, cut to
// `size` - 1 characters and at a NUL byte; empty when `size` is not positive.
std::string FindProfileString(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view defaultText, int size);
// The same for a value already found (or not): `value`, else `defaultText`, cut likewise.
std::string ProfileStringOf(const std::optional<std::string>& value, std::string_view defaultText,
                            int size);

// The classic reading of a profile integer: an optional sign and the leading digits, which
// accumulate modulo 2^32, so the low 16 bits are what a 16-bit reader gives; a value that does
// not begin with a number gives 0.
unsigned ProfileInteger(std::string_view value);

// The key's integer as GetPrivateProfileInt gives it: ProfileInteger of its value, or
// `defaultValue` when the section or the key is missing or the value is empty.
unsigned FindProfileInt(std::string_view text, std::string_view section, std::string_view key,
                        int defaultValue);

// Sets `key` in `section` as one classic write does, keeping every other byte: replaces the value
// in place, else adds the key after the last key of the section, else adds the section at the
// end. Added lines end as the file's first line does. The texts must be storable: see
// ProfileTextStorable.
void SetProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value);

// The keys of the first section named `section`, in the order of the file, each once.
std::vector<std::string> ProfileKeys(std::string_view text, std::string_view section);

// Removes every line of `key` from the first section named `section`, with its line break,
// keeping every other byte.
void RemoveProfileKey(std::string& text, std::string_view section, std::string_view key);

// Whether the three texts can be stored without changing the file's structure: no line break
// or NUL, no ']' in the section, no '=' in the key, and no key that would begin a comment or
// a section header.
bool ProfileTextStorable(std::string_view section, std::string_view key, std::string_view value);
