// The music font read through FreeType: opened once per font file, each glyph's outline
// decomposed once into cubic figures and kept for the process.
#include "platform/draw/music_font.h"

#include "glyph_decompose_p.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

namespace {

// Where Debian's lilypond-fonts puts the font: /usr/share/lilypond/VERSION/fonts/otf/. The
// 20-point design is engraving's usual staff of about 7 mm; the outlines are scaled to any size.
constexpr char kLilyPondShare[] = "/usr/share/lilypond";
constexpr char kFontInVersion[] = "fonts/otf/emmentaler-20.otf";
constexpr char kFontVariable[] = "KORVEL_MUSIC_FONT";

struct LoadedFont {
    std::string file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::map<std::string, GlyphOutline, std::less<>> glyphs;
};

std::mutex fontMutex;
LoadedFont* loaded = nullptr;
int loads = 0;

GlyphOutline ReadGlyph(FT_Face face, std::string_view name) {
    const FreeTypeCalls* ft = FreeTypeLibrary();
    assert(ft != nullptr);  // the face was opened through it
    const std::string terminated(name);
    const FT_UInt index = ft->Get_Name_Index(face, terminated.c_str());
    GlyphOutline outline;
    if (index == 0 || ft->Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 ||
        !DecomposeLoadedGlyph(*ft, face, outline)) {
        return {};
    }
    outline.unitsPerStaffSpace = face->units_per_EM / 4;
    return outline;
}

// The font of `file`, opened the first time it is asked for; null when it cannot be opened.
LoadedFont* FontOf(const std::string& file) {
    if (loaded != nullptr && loaded->file == file) {
        return loaded->face != nullptr ? loaded : nullptr;
    }
    if (loaded != nullptr) {
        if (loaded->library != nullptr) {
            FreeTypeLibrary()->Done_FreeType(loaded->library);  // frees its faces
        }
        delete loaded;
    }
    loaded = new LoadedFont;
    loaded->file = file;
    ++loads;
    const FreeTypeCalls* ft = FreeTypeLibrary();
    if (!file.empty() && ft != nullptr && ft->Init_FreeType(&loaded->library) == 0 &&
        ft->New_Face(loaded->library, file.c_str(), 0, &loaded->face) != 0) {
        loaded->face = nullptr;
    }
    return loaded->face != nullptr ? loaded : nullptr;
}

// The newest installed LilyPond's font, when several are installed side by side.
std::string InstalledFontFile() {
    std::error_code error;
    std::vector<std::string> found;
    for (const auto& version : std::filesystem::directory_iterator(kLilyPondShare, error)) {
        const std::filesystem::path file = version.path() / kFontInVersion;
        if (std::filesystem::is_regular_file(file, error)) {
            found.push_back(file.string());
        }
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string{} : found.back();
}

}  // namespace

std::string MusicFontFile() {
    const char* chosen = std::getenv(kFontVariable);
    if (chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    // The installed LilyPond's folders are looked through once: a clef drawn on every system
    // asks again each time.
    static const std::string installed = InstalledFontFile();
    return installed;
}

bool MusicFontInstalled() {
    const std::string file = MusicFontFile();
    std::error_code error;
    return !file.empty() && std::filesystem::is_regular_file(file, error);
}

const GlyphOutline& MusicGlyph(std::string_view name) {
    static const GlyphOutline none;
    const std::string file = MusicFontFile();
    const std::lock_guard lock(fontMutex);
    LoadedFont* font = FontOf(file);
    if (font == nullptr) {
        return none;
    }
    auto found = font->glyphs.find(name);
    if (found == font->glyphs.end()) {
        found = font->glyphs.emplace(std::string(name), ReadGlyph(font->face, name)).first;
    }
    return found->second;
}

int MusicFontLoads() {
    const std::lock_guard lock(fontMutex);
    return loads;
}
