// Input repeated in a message keeps the message one line and sends no control to a terminal.
#include "platform/core/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EscapeControlBytes, WritesOutEveryControlByteAndNothingElse) {
    const struct {
        std::string given;
        std::string shown;
    } rows[] = {
        {"sheet.pdf", "sheet.pdf"},
        {"two\nlines", "two\\nlines"},
        {"tab\there", "tab\\there"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"cr\r", "cr\\x0d"},
        {std::string("nul\0!", 5), "nul\\x00!"},
        {"\x1f\x20\x7e\x7f", "\\x1f ~\\x7f"},
        // Letters of other scripts are left for the terminal to show, and so is a backslash.
        {"Noten f\xc3\xbcr Kl\xc3\xa4vier \\ \xe2\x99\xab",
         "Noten f\xc3\xbcr Kl\xc3\xa4vier \\ \xe2\x99\xab"},
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EscapeControlBytes(row.given), row.shown);
    }
}

// A terminal decodes UTF-8: a C1 control (0x9b opens a command as ESC [ does) and every byte
// outside a well-formed sequence are written out, each byte as "\xHH"; well-formed text of every
// script is left as it is.
TEST(EscapeControlBytes, WritesOutC1ControlsAndMalformedUtf8) {
    const struct {
        const char* name;
        std::string given;
        std::string shown;
    } rows[] = {
        {"accents, CJK and emoji", "\xc3\xa9t\xc3\xa9 \xe6\xa5\xbd\xe8\xad\x9c \xf0\x9f\x8e\xb5",
         "\xc3\xa9t\xc3\xa9 \xe6\xa5\xbd\xe8\xad\x9c \xf0\x9f\x8e\xb5"},
        {"the first and last of each length",
         "\xc2\xa0 \xdf\xbf \xe0\xa0\x80 \xef\xbf\xbf "
         "\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf",
         "\xc2\xa0 \xdf\xbf \xe0\xa0\x80 \xef\xbf\xbf \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf"},
        {"C1 controls",
         "\xc2\x80 \xc2\x85 \xc2\x9b"
         "2J \xc2\x9f",
         "\\xc2\\x80 \\xc2\\x85 \\xc2\\x9b2J \\xc2\\x9f"},
        {"C0 controls and DEL", "\x01\x1b\x7f\n", "\\x01\\x1b\\x7f\\n"},
        {"stray continuation bytes",
         "a\x80\xbf"
         "b",
         "a\\x80\\xbfb"},
        {"bytes that start nothing", "\xc0\xc1\xf5\xf8\xfe\xff", "\\xc0\\xc1\\xf5\\xf8\\xfe\\xff"},
        {"overlong forms", "\xc0\xaf \xc1\xbf \xe0\x80\xaf \xe0\x9f\xbf \xf0\x80\x80\xaf",
         "\\xc0\\xaf \\xc1\\xbf \\xe0\\x80\\xaf \\xe0\\x9f\\xbf \\xf0\\x80\\x80\\xaf"},
        {"surrogates", "\xed\xa0\x80 \xed\xbf\xbf \xed\x9f\xbf",
         "\\xed\\xa0\\x80 \\xed\\xbf\\xbf \xed\x9f\xbf"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80 \xf7\xbf\xbf\xbf",
         "\\xf4\\x90\\x80\\x80 \\xf7\\xbf\\xbf\\xbf"},
        {"cut short at the end", "note\xe2\x99", "note\\xe2\\x99"},
        {"cut short by a letter", "\xe2\x99n \xf0\x9f\x8e!", "\\xe2\\x99n \\xf0\\x9f\\x8e!"},
        {"cut short by a sequence", "\xc3\xc3\xa9 \xe2\xc3\xa9", "\\xc3\xc3\xa9 \\xe2\xc3\xa9"},
        {"cut short by a control", "\xc3\n", "\\xc3\\n"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EscapeControlBytes(row.given), row.shown) << row.name;
    }
}

}  // namespace
