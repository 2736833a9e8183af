// The glyph outlines of the engraving music font (Emmentaler, from Debian's lilypond-fonts),
// looked up by glyph name and read through FreeType in font units, so that a page draws its
// music symbols as paths and every file stands alone with no font. The font is opened once,
// the first time a glyph is asked for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

// The music font's name as messages give it, with the Debian package that installs it.
inline constexpr char kMusicFontName[] = "Emmentaler (Debian package lilypond-fonts)";

// The font file: $KORVEL_MUSIC_FONT when set, else the newest installed LilyPond's
// emmentaler-20.otf; empty when there is none. Looks at the file system, never opens the font.
std::string MusicFontFile();
// Whether the font file is there, without opening it.
bool MusicFontInstalled();
// The outline of the glyph named `name` ("clefs.G"), or an empty outline (no figures) when the
// font is not installed, cannot be read or has no such glyph.
const GlyphOutline& MusicGlyph(std::string_view name);
// How many times the font file has been opened in this process (for tests of its laziness).
int MusicFontLoads();
