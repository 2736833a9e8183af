// The loaded glyph's outline gathered by FreeType's decomposition callbacks.
#include "glyph_decompose_p.h"

namespace {

struct Gathered {
    GlyphOutline outline;
    GlyphPoint at;
};

GlyphPoint PointOf(const FT_Vector* v) {
    return {static_cast<std::int32_t>(v->x), static_cast<std::int32_t>(v->y)};
}

int MoveTo(const FT_Vector* to, void* user) {
    auto& gathered = *static_cast<Gathered*>(user);
    gathered.at = PointOf(to);
    gathered.outline.figures.push_back({gathered.at, {}});
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    auto& gathered = *static_cast<Gathered*>(user);
    gathered.at = PointOf(to);
    gathered.outline.figures.back().steps.push_back({false, {}, {}, gathered.at});
    return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
    auto& gathered = *static_cast<Gathered*>(user);
    gathered.at = PointOf(to);
    gathered.outline.figures.back().steps.push_back(
        {true, PointOf(control1), PointOf(control2), gathered.at});
    return 0;
}

// A quadratic curve is the cubic whose controls lie two thirds of the way to its control.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    const GlyphPoint from = static_cast<Gathered*>(user)->at;
    const GlyphPoint c = PointOf(control);
    const GlyphPoint end = PointOf(to);
    const FT_Vector c1{from.x + 2 * (c.x - from.x) / 3, from.y + 2 * (c.y - from.y) / 3};
    const FT_Vector c2{end.x + 2 * (c.x - end.x) / 3, end.y + 2 * (c.y - end.y) / 3};
    return CubicTo(&c1, &c2, to, user);
}

}  // namespace

bool DecomposeLoadedGlyph(const FreeTypeCalls& ft, FT_Face face, GlyphOutline& outline) {
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    Gathered gathered;
    const FT_Outline_Funcs steps{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    if (ft.Outline_Decompose(&face->glyph->outline, &steps, &gathered) != 0)
        return false;
    FT_BBox box;
    ft.Outline_Get_CBox(&face->glyph->outline, &box);
    gathered.outline.xMin = static_cast<std::int32_t>(box.xMin);
    gathered.outline.xMax = static_cast<std::int32_t>(box.xMax);
    gathered.outline.yMin = static_cast<std::int32_t>(box.yMin);
    gathered.outline.yMax = static_cast<std::int32_t>(box.yMax);
    outline = std::move(gathered.outline);
    return true;
}
