// The text of a profile (INI) file: finding a key's value and setting one, on the text alone, so
// that a file is read once and written once however many keys change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Lines end in LF, CR LF or CR alone; a UTF-8 byte order mark before the first line is not part
// of it. Section and key names compare without regard to case (ASCII only); the first section
// of the name and its first line of the key win.

// The key's value: trimmed, cut at a NUL byte, and without one pair of surrounding double
// quotes; nothing when the section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// Sets `key` in `section` as one classic write does, keeping every other byte: replaces the value
// in place, else adds the key after the last key of the section, else adds the section at the
// end. Added lines end as the file's first line does. The texts must be storable: see
// ProfileTextStorable.
void SetProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value);

// Whether the three texts can be stored without changing the file's structure: no line break
// or NUL, no ']' in the section, no '=' in the key, and no key that would begin a comment or
// a section header.
bool ProfileTextStorable(std::string_view section, std::string_view key, std::string_view value);
