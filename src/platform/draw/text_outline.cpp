// Letters' outlines from FreeType in font units, scaled to micrometres once per point; the face
// is opened on first use and kept, behind a lock, for every later text, and each letter is read
// from it once: a page's texts are outlined to be measured and again to be drawn, and repeat
// their letters.
#include "text_outline.h"

#include "glyph_decompose_p.h"
#include "platform/core/decimal_text_p.h"

#include <mutex>
#include <unordered_map>

namespace {

constexpr char kFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontFace {
  public:
    ~FontFace() {
        if (Face != nullptr)
            FreeTypeLibrary()->Done_Face(Face);
        if (Library != nullptr)
            FreeTypeLibrary()->Done_FreeType(Library);
    }
    // The face, opened the first time; null when it cannot be.
    FT_Face Open(std::string& why) {
        if (Face == nullptr && Error.empty()) {
            const FreeTypeCalls* ft = FreeTypeLibrary();
            if (ft == nullptr || ft->Init_FreeType(&Library) != 0) {
                Error = "the font library could not start";
            } else if (ft->New_Face(Library, kFontFile, 0, &Face) != 0) {
                Face = nullptr;
                Error = std::string("the font ") + kFontFile +
                        " is not installed (Debian package fonts-dejavu-core)";
            }
        }
        why = Error;
        return Face;
    }
    std::mutex Lock;

    // A letter of the face in font units, and how far it moves the pen.
    struct Letter {
        bool drawn = false;
        GlyphOutline outline;
        std::int64_t advance = 0;
    };
    // The letter of `glyph`, read the first time it is asked for; the open face's.
    const Letter& LetterOf(const FreeTypeCalls& ft, FT_Face face, FT_UInt glyph) {
        const auto [found, added] = Letters.try_emplace(glyph);
        if (added && ft.Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
            found->second.drawn = DecomposeLoadedGlyph(ft, face, found->second.outline);
            found->second.advance = face->glyph->advance.x;
        }
        return found->second;
    }

  private:
    // At most the face's letters, each a few hundred bytes.
    std::unordered_map<FT_UInt, Letter> Letters;
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    std::string Error;
};

FontFace& TheFace() {
    static FontFace face;
    return face;
}

// The next code point of UTF-8 `text` at `at`, which it moves on; U+FFFD for a malformed one.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0 || lead > 0xF4)
        return U'\uFFFD';
    char32_t code = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80)
            return U'\uFFFD';
        code = (code << 6) | (byte(at++) & 0x3F);
    }
    return code;
}

}  // namespace

std::optional<TextOutline> OutlineText(const std::string& text, std::int64_t size,
                                       std::string& why) {
    FontFace& font = TheFace();
    const std::lock_guard<std::mutex> hold(font.Lock);
    const FT_Face face = font.Open(why);
    if (face == nullptr)
        return std::nullopt;
    const FreeTypeCalls* ft = FreeTypeLibrary();  // the face was opened through it
    const std::int64_t unitsPerEm = face->units_per_EM;
    TextOutline outline;
    std::int64_t penX = 0;  // font units along the baseline
    // Micrometres of font units, to the nearest, halves away from zero.
    const auto point = [&](const GlyphPoint& at) {
        return std::array<std::int64_t, 2>{ScaleRounded(penX + at.x, size, unitsPerEm),
                                           ScaleRounded(at.y, size, unitsPerEm)};
    };
    for (std::size_t at = 0; at < text.size();) {
        const FT_UInt glyph = ft->Get_Char_Index(face, NextCodePoint(text, at));
        const FontFace::Letter& letter = font.LetterOf(*ft, face, glyph);
        if (letter.drawn) {
            for (const GlyphFigure& figure : letter.outline.figures) {
                outline.steps.push_back({OutlineStep::Kind::MoveTo, {point(figure.start)}});
                for (const GlyphStep& step : figure.steps) {
                    if (step.curve)
                        outline.steps.push_back(
                            {OutlineStep::Kind::CurveTo,
                             {point(step.control1), point(step.control2), point(step.end)}});
                    else
                        outline.steps.push_back({OutlineStep::Kind::LineTo, {point(step.end)}});
                }
            }
        }
        penX += letter.advance;
    }
    // The pen's place after the last letter.
    outline.advance = ScaleRounded(penX, size, unitsPerEm);
    return outline;
}

std::int64_t TextAdvance(const std::string& text, std::int64_t size) {
    std::string why;
    const std::optional<TextOutline> outline = OutlineText(text, size, why);
    return outline ? outline->advance : 0;
}
