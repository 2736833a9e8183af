// Letters' outlines from FreeType in font units, scaled to micrometres once per point; the face
// is opened on first use and kept, behind a lock, for every later text.
#include "text_outline.h"

#include "freetype_calls_p.h"

#include <mutex>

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

  private:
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

// Collects the steps of one glyph's outline, moved along the baseline by `penX` font units.
struct Collector {
    std::vector<OutlineStep>* steps;
    std::int64_t penX;
    std::int64_t size;
    std::int64_t unitsPerEm;
    std::array<std::int64_t, 2> last{};

    std::array<std::int64_t, 2> Scaled(const FT_Vector* v) const {
        // Rounded to the nearest micrometre, halves away from zero.
        const auto scale = [&](std::int64_t units) {
            const std::int64_t product = units * size;
            return (product + (product < 0 ? -unitsPerEm / 2 : unitsPerEm / 2)) / unitsPerEm;
        };
        return {scale(penX + v->x), scale(v->y)};
    }
    std::array<std::int64_t, 2> Unscaled(const FT_Vector* v) const { return {penX + v->x, v->y}; }
};

int MoveTo(const FT_Vector* to, void* user) {
    auto* c = static_cast<Collector*>(user);
    c->steps->push_back({OutlineStep::Kind::MoveTo, {c->Scaled(to)}});
    c->last = c->Unscaled(to);
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    auto* c = static_cast<Collector*>(user);
    c->steps->push_back({OutlineStep::Kind::LineTo, {c->Scaled(to)}});
    c->last = c->Unscaled(to);
    return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
    auto* c = static_cast<Collector*>(user);
    c->steps->push_back(
        {OutlineStep::Kind::CurveTo, {c->Scaled(control1), c->Scaled(control2), c->Scaled(to)}});
    c->last = c->Unscaled(to);
    return 0;
}

// A quadratic curve is the cubic whose controls lie two thirds of the way to its control point.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* c = static_cast<Collector*>(user);
    const std::int64_t fromX = c->last[0] - c->penX;
    const std::int64_t fromY = c->last[1];
    const auto third = [](std::int64_t a, std::int64_t b) { return a + (2 * (b - a)) / 3; };
    const FT_Vector one{static_cast<FT_Pos>(third(fromX, control->x)),
                        static_cast<FT_Pos>(third(fromY, control->y))};
    const FT_Vector two{static_cast<FT_Pos>(third(to->x, control->x)),
                        static_cast<FT_Pos>(third(to->y, control->y))};
    return CubicTo(&one, &two, to, user);
}

}  // namespace

const char* TextFontFile() {
    return kFontFile;
}

std::optional<TextOutline> OutlineText(const std::string& text, std::int64_t size,
                                       std::string& why) {
    FontFace& font = TheFace();
    const std::lock_guard<std::mutex> hold(font.Lock);
    const FT_Face face = font.Open(why);
    if (face == nullptr)
        return std::nullopt;
    const FreeTypeCalls* ft = FreeTypeLibrary();  // the face was opened through it
    const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    TextOutline outline;
    Collector collector{&outline.steps, 0, size, face->units_per_EM};
    for (std::size_t at = 0; at < text.size();) {
        const FT_UInt glyph = ft->Get_Char_Index(face, NextCodePoint(text, at));
        if (ft->Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
            continue;
        if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            ft->Outline_Decompose(&face->glyph->outline, &funcs, &collector);
        collector.penX += face->glyph->advance.x;
    }
    const FT_Vector end{0, 0};
    outline.advance = collector.Scaled(&end)[0];  // the pen's place after the last letter
    return outline;
}

std::int64_t TextAdvance(const std::string& text, std::int64_t size) {
    std::string why;
    const std::optional<TextOutline> outline = OutlineText(text, size, why);
    return outline ? outline->advance : 0;
}
