// A clef at a stave's start, drawn from the music font's outline as engraving places it.
#pragma once

#include <cstdint>

#include "layout/design.h"
#include "layout/mark_maker.h"

// The glyph of the music font each clef is drawn with, and the line the glyph's origin sits on,
// counted from the stave's top line (-1 for the stave's middle).
struct ClefGlyph {
    const char* name;  // null for no clef
    int line;
    bool octaveDown;  // an 8 below the clef
};
ClefGlyph GlyphOfClef(Clef clef);

// The clef of stave `stave` (0-based) whose top line lies `staveTop` micrometres down the page,
// its left edge 0.8 line spaces right of the stave's start at `left`; nothing when the stave
// has no clef, cannot carry it or the music font is not installed.
void AddClef(MarkMaker& make, const ManuscriptDesign& design, int stave, std::int64_t left,
             std::int64_t staveTop);
