// The glyph FreeType has loaded into a face, read into figures of cubic and straight steps in font
// units: said once for the music font's clefs and the page texts' letters.
#pragma once

#include "freetype_calls_p.h"
#include "platform/draw/glyph_outline.h"

// The outline of the glyph loaded in `face` (its box and figures; `unitsPerStaffSpace` is left
// to the caller), a quadratic step raised to the cubic one that draws it; false, with `outline`
// as it was, when the glyph is no outline or FreeType cannot decompose it.
bool DecomposeLoadedGlyph(const FreeTypeCalls& ft, FT_Face face, GlyphOutline& outline);
