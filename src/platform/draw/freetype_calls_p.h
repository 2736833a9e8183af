// FreeType's calls that the music font and the page texts make, through the library loaded at
// the first clef or text: a page without either, and korvel-export's --version, load no FreeType.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

struct FreeTypeCalls {
    decltype(&FT_Init_FreeType) Init_FreeType;
    decltype(&FT_Done_FreeType) Done_FreeType;
    decltype(&FT_New_Face) New_Face;
    decltype(&FT_Done_Face) Done_Face;
    decltype(&FT_Get_Char_Index) Get_Char_Index;
    decltype(&FT_Get_Name_Index) Get_Name_Index;
    decltype(&FT_Load_Glyph) Load_Glyph;
    decltype(&FT_Outline_Decompose) Outline_Decompose;
    decltype(&FT_Outline_Get_CBox) Outline_Get_CBox;
};

// The calls, found at the first call; null when FreeType cannot be loaded.
const FreeTypeCalls* FreeTypeLibrary();
