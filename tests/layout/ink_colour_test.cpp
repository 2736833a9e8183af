// Colours as the user types them and the file keeps them: "#rrggbb", black and grey, read in any
// case with blanks around, written back as read; and what is not a colour refused.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "layout/colour_validator.h"
#include "layout/ink_colour.h"
#include "support/case_names.h"

namespace {

struct ColourCase {
    const char* name;
    std::string text;
    std::optional<std::uint32_t> rgb;  // nothing: refused
    std::string written;               // as the file and the dialog write it back
};
void PrintTo(const ColourCase& row, std::ostream* out) {
    *out << row.name;
}

class InkColourText : public ::testing::TestWithParam<ColourCase> {};

TEST_P(InkColourText, IsReadAndWrittenBackOrRefused) {
    const ColourCase& row = GetParam();
    const std::optional<InkColour> read = ParseInkColour(row.text);
    ColourValidator validator;
    EXPECT_EQ(validator.IsValid(row.text), row.rgb.has_value());
    if (!row.rgb) {
        EXPECT_FALSE(read.has_value()) << FormatInkColour(*read);
        return;
    }
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Rgb, *row.rgb);
    EXPECT_EQ(FormatInkColour(*read), row.written);
    EXPECT_EQ(ParseInkColour(row.written), read);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InkColourText,
    ::testing::Values(ColourCase{"Black", "black", 0x000000, "black"},
                      ColourCase{"BlackAsHex", "#000000", 0x000000, "black"},
                      ColourCase{"GreyInCapitalsWithBlanks", "  GREY ", 0x808080, "grey"},
                      ColourCase{"UsSpelling", "Gray", 0x808080, "grey"},
                      ColourCase{"HexInCapitals", "#A0522D", 0xa0522d, "#a0522d"},
                      ColourCase{"LightGrey", "#c0c0c0", 0xc0c0c0, "#c0c0c0"},
                      ColourCase{"White", "#ffffff", 0xffffff, "#ffffff"},
                      ColourCase{"FiveDigits", "#12345", std::nullopt, ""},
                      ColourCase{"SevenDigits", "#1234567", std::nullopt, ""},
                      ColourCase{"NotHex", "#12345g", std::nullopt, ""},
                      ColourCase{"NoHash", "808080", std::nullopt, ""},
                      ColourCase{"ThreeDigitShortForm", "#888", std::nullopt, ""},
                      ColourCase{"OtherWord", "red", std::nullopt, ""},
                      ColourCase{"Empty", "", std::nullopt, ""},
                      ColourCase{"ControlCharacter", "#80\t8080", std::nullopt, ""},
                      ColourCase{"NulInside", std::string("grey\0", 5), std::nullopt, ""}),
    RowName());

// While typing, a box takes what could grow into a colour and nothing else.
TEST(ColourValidator, TakesTheCharactersOfAColourWhileTyping) {
    ColourValidator validator;
    for (std::string text : {"#", "#80", "gr", "GR", "#a0522d", " grey"}) {
        EXPECT_TRUE(validator.IsValidInput(text, false)) << text;
    }
    for (std::string text : {"#80-80", "grey!", "80\x01", "r\xc3\xa9"}) {
        EXPECT_FALSE(validator.IsValidInput(text, false)) << text;
    }
}

}  // namespace
