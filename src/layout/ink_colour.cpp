// Colours as text: the two words people say for the inks a staff is printed in, or the hex
// triple every colour picker shows.
#include "layout/ink_colour.h"

#include <array>

#include "layout/typed_text.h"
#include "platform/core/lower_case.h"

namespace {

struct NamedInk {
    std::string_view word;
    InkColour colour;
};
// The first word of a colour is the one it is written as.
constexpr std::array<NamedInk, 3> kNamedInks{{
    {"black", kBlackInk},
    {"grey", kGreyInk},
    {"gray", kGreyInk},
}};

std::optional<std::uint32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    return std::nullopt;
}

}  // namespace

std::optional<InkColour> ParseInkColour(std::string_view text) {
    const std::string word = LowerCase(std::string(Trimmed(text)));
    for (const NamedInk& named : kNamedInks) {
        if (word == named.word) {
            return named.colour;
        }
    }
    if (word.size() != 7 || word[0] != '#') {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    for (std::size_t at = 1; at < word.size(); ++at) {
        const std::optional<std::uint32_t> digit = HexDigit(word[at]);
        if (!digit) {
            return std::nullopt;
        }
        rgb = rgb << 4 | *digit;
    }
    return InkColour{rgb};
}

std::string FormatInkColour(InkColour colour) {
    for (const NamedInk& named : kNamedInks) {
        if (named.colour == colour) {
            return std::string(named.word);
        }
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += kHex[(colour.Rgb >> shift) & 0xF];
    }
    return text;
}
