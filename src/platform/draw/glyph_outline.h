// A glyph's outline in its font's units, as FreeType reads it: the figures of cubic and straight
// steps that the music font's clefs and the page texts' letters are drawn from.
#pragma once

#include <cstdint>
#include <vector>

// A point of an outline in font units, y growing upward from the glyph's origin.
struct GlyphPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One step of a figure: a straight line, or a cubic curve through two control points.
struct GlyphStep {
    bool curve = false;
    GlyphPoint control1;
    GlyphPoint control2;
    GlyphPoint end;
};

// A closed figure of the outline; the figures together are filled by the non-zero rule.
struct GlyphFigure {
    GlyphPoint start;
    std::vector<GlyphStep> steps;
};

struct GlyphOutline {
    std::vector<GlyphFigure> figures;
    // The outline's bounding box.
    std::int32_t xMin = 0;
    std::int32_t xMax = 0;
    std::int32_t yMin = 0;
    std::int32_t yMax = 0;
    // Font units in one staff space: the font is designed for a staff one em high.
    std::int32_t unitsPerStaffSpace = 0;
};
