// The colour a part of the page is drawn in: black, a grey or any colour, and its text as the
// settings file, korvel-export and the Manuscript Design dialog take it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct InkColour {
    std::uint32_t Rgb = 0;  // 0xRRGGBB; black, as every page was drawn before colours

    std::uint8_t Red() const { return static_cast<std::uint8_t>(Rgb >> 16); }
    std::uint8_t Green() const { return static_cast<std::uint8_t>(Rgb >> 8); }
    std::uint8_t Blue() const { return static_cast<std::uint8_t>(Rgb); }

    bool operator==(const InkColour&) const = default;
};

inline constexpr InkColour kBlackInk{0x000000};
// The grey that the word "grey" names: half way to white, light enough for handwriting to stand
// out over it and dark enough to print on any printer.
inline constexpr InkColour kGreyInk{0x808080};

// "#rrggbb" (six hexadecimal digits in either case), "black", "grey" or "gray", in any case and
// with blanks around; nothing for any other text.
std::optional<InkColour> ParseInkColour(std::string_view text);
// The colour's word when it has one ("black", "grey"), else "#rrggbb" in lower case.
std::string FormatInkColour(InkColour colour);
