// A line of text turned into the outlines of its letters, so that a page file shows it with no
// font installed where it is read. The letters are DejaVu Sans (Debian's fonts-dejavu-core),
// read with FreeType: no window system is needed, so korvel-export draws text anywhere.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One step of an outline, in micrometres from the start of the text's baseline, y growing upward:
// a move to `points[0]` opening a figure, a line to it, or a cubic curve through `points[0]` and
// `points[1]` to `points[2]`.
struct OutlineStep {
    enum class Kind : std::uint8_t { MoveTo, LineTo, CurveTo };
    Kind kind = Kind::MoveTo;
    std::array<std::array<std::int64_t, 2>, 3> points{};
};

struct TextOutline {
    std::vector<OutlineStep> steps;  // the figures of every letter, nonzero winding
    std::int64_t advance = 0;        // how far along the baseline the text reaches
};

// The outline of `text` (UTF-8) with letters of `size` micrometres (the font's em), or nothing
// when the font cannot be read (`why` says so). A byte sequence that is not UTF-8 draws the
// font's replacement mark in its place.
std::optional<TextOutline> OutlineText(const std::string& text, std::int64_t size,
                                       std::string& why);
// How far along its baseline `text` reaches in letters of `size`; 0 when the font cannot be read.
std::int64_t TextAdvance(const std::string& text, std::int64_t size);
