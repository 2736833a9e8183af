// A page as a list of what was drawn on it, recorded through a TDC, for the page file writers:
// positions in hundredths of a millimetre from the sheet's top left corner, y growing downward.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class TDC;

// Micrometres in an inch, the measure every page file's resolution is given in.
inline constexpr std::int64_t kMicrometresPerInch = 25400;

// The sheet a drawing is written on, and the names a file carries.
struct PageSheet {
    std::int32_t width = 0;  // in micrometres
    std::int32_t height = 0;
    std::string title;    // UTF-8
    std::string creator;  // UTF-8
};

struct PagePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

// One step of a path: a move or a straight line to `points[0]`, or a cubic curve through the
// control points `points[0]` and `points[1]` to `points[2]`.
struct PathStep {
    enum class Kind : std::uint8_t { MoveTo, LineTo, CurveTo };
    Kind kind = Kind::MoveTo;
    std::array<PagePoint, 3> points{};

    const PagePoint& End() const { return kind == Kind::CurveTo ? points[2] : points[0]; }
};

// A path opened by a move: stroked with its pen, where width 0 is the thinnest line the medium
// draws; or filled in its colour, each of its figures closed, with no pen.
struct DrawnPath {
    std::vector<PathStep> steps;
    std::int32_t penWidth = 0;  // in hundredths of a millimetre
    std::uint32_t colour = 0;   // 0xRRGGBB
    bool filled = false;
};

// Black and the greys, red, green and blue in equal parts: a page file keeps them as one ink.
constexpr bool IsGreyColour(std::uint32_t rgb) {
    return (rgb >> 16 & 0xFF) == (rgb & 0xFF) && (rgb >> 8 & 0xFF) == (rgb & 0xFF);
}

// One line of text in Helvetica; `at` is the top left corner of its line.
struct DrawnText {
    PagePoint at;
    std::int32_t size = 0;  // the font's height, in hundredths of a millimetre
    std::uint32_t colour = 0;
    std::string text;  // UTF-8
};

// Where the text's baseline lies, in thousandths of a drawing unit from the top edge: under the
// top of its line by Helvetica's ascender, 718 thousandths of its size.
std::int64_t BaselineThousandths(const DrawnText& text);

using DrawnItem = std::variant<DrawnPath, DrawnText>;

// What a page shows, in the order it was drawn.
struct PageDrawing {
    std::vector<DrawnItem> items;
};

// Draws a page with `drawPage` on a recording TDC and returns what it drew.
PageDrawing RecordPage(const std::function<void(TDC&)>& drawPage);
