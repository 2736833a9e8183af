// Text that came from outside (a file name, an argument, what was typed) as a message repeats it:
// control bytes written out, so a message stays one line and a terminal takes no command from it.
#pragma once

#include <string>
#include <string_view>

// `text` with a line end as "\n", a tab as "\t" and every other byte below 0x20, and 0x7f, as
// "\xHH" ("\x1b" for escape); every other byte, UTF-8 included, as it is.
std::string EscapeControlBytes(std::string_view text);
