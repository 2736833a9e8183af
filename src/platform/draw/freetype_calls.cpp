// Loading FreeType at its first use.
#include "freetype_calls_p.h"

#include "platform/core/system_library_p.h"

const FreeTypeCalls* FreeTypeLibrary() {
    static const FreeTypeCalls* const calls = []() -> const FreeTypeCalls* {
        static FreeTypeCalls found;
        const SystemLibrary library("libfreetype.so.6");
        const bool all = library.FindAll(
            found.Init_FreeType, "FT_Init_FreeType", found.Done_FreeType, "FT_Done_FreeType",
            found.New_Face, "FT_New_Face", found.Done_Face, "FT_Done_Face", found.Get_Char_Index,
            "FT_Get_Char_Index", found.Get_Name_Index, "FT_Get_Name_Index", found.Load_Glyph,
            "FT_Load_Glyph", found.Outline_Decompose, "FT_Outline_Decompose",
            found.Outline_Get_CBox, "FT_Outline_Get_CBox");
        return all ? &found : nullptr;
    }();
    return calls;
}
