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

}  // namespace
