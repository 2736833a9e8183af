// Text that came from outside (a file name, an argument, what was typed) as a message repeats it:
// control characters and bytes that are not UTF-8 written out, so a message stays one line and a
// terminal takes no command from it.
#pragma once

#include <string>
#include <string_view>

// `text` with a line end as "\n", a tab as "\t" and every other byte below 0x20, and 0x7f, as
// "\xHH" ("\x1b" for escape); a C1 control (U+0080 to U+009F) as its two bytes ("\xc2\x9b"); and
// each byte that does not belong to a well-formed UTF-8 sequence (a stray continuation byte, an
// overlong form, a surrogate, a code point beyond U+10FFFF, a sequence cut short) as "\xHH".
// Well-formed UTF-8 of every other character is left as it is.
std::string EscapeControlBytes(std::string_view text);
