// The glyph outlines of the engraving music font (Emmentaler, from Debian's lilypond-fonts),
// looked up by glyph name and read through FreeType in font units, so that a page draws its
// music symbols as paths and every file stands alone with no font. The font is opened once,
// the first time a glyph is asked for.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/glyph_outline.h"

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
