// Clefs are scaled so that the font's staff space (a quarter of its em) is the stave's line
// space, and set with their origin on their line: the treble clef's curl round the second line
// from the bottom, the bass clef's dots either side of the fourth, the C clef's centre on its
// line, the percussion clef on the middle of the stave.
#include "layout/clef_marks.h"

#include "layout/stave_geometry.h"
#include "platform/draw/music_font.h"

namespace {

// The gap before a clef, in tenths of a line space: engraving's 0.8 between the stave's start
// and the clef's left edge.
constexpr std::int64_t kGapBeforeTenths = 8;
// The 8 of an octave clef is set smaller than the clef, at 63 hundredths (four steps of a
// sixth of an octave down the size scale), a tenth of a line space below it.
constexpr std::int64_t kOctaveSizeHundredths = 63;
constexpr std::int64_t kOctaveGapTenths = 1;

// Font units to micrometres at `scale` micrometres per `units`, rounded to the nearest.
std::int64_t Scaled(std::int64_t fontUnits, std::int64_t scale, std::int64_t units) {
    const std::int64_t product = fontUnits * scale;
    return (product >= 0 ? product + units / 2 : product - units / 2) / units;
}

// The outline's figures into one filled mark, its origin at `origin` on the page, y turned down.
void AddOutline(MarkMaker& make, const GlyphOutline& glyph, Spot origin, std::int64_t scale,
                std::int64_t units) {
    const auto at = [&](GlyphPoint point) {
        return Spot{origin.x + Scaled(point.x, scale, units),
                    origin.y - Scaled(point.y, scale, units)};
    };
    bool first = true;
    for (const GlyphFigure& figure : glyph.figures) {
        if (first)
            make.StartOutline(MarkKind::Clef, at(figure.start));
        else
            make.Move(at(figure.start));
        first = false;
        for (const GlyphStep& step : figure.steps) {
            if (step.curve)
                make.Curve(at(step.control1), at(step.control2), at(step.end));
            else
                make.Line(at(step.end));
        }
    }
}

}  // namespace

ClefGlyph GlyphOfClef(Clef clef) {
    switch (clef) {
        case Clef::None:
            break;
        case Clef::Treble:
            return {"clefs.G", 3, false};
        case Clef::Bass:
            return {"clefs.F", 1, false};
        case Clef::Alto:
            return {"clefs.C", 2, false};
        case Clef::Tenor:
            return {"clefs.C", 1, false};
        case Clef::TrebleOctaveDown:
            return {"clefs.G", 3, true};
        case Clef::BassOctaveDown:
            return {"clefs.F", 1, true};
        case Clef::Percussion:
            return {"clefs.percussion", -1, false};
    }
    return {nullptr, 0, false};
}

void AddClef(MarkMaker& make, const ManuscriptDesign& design, int stave, std::int64_t left,
             std::int64_t staveTop) {
    const StaveKind& kind = design.Style.Staves[stave];
    const ClefGlyph clef = GlyphOfClef(kind.StartClef);
    if (clef.name == nullptr || StaveClefFit(kind) != ClefFit::Fits)
        return;
    const GlyphOutline& glyph = MusicGlyph(clef.name);
    if (glyph.figures.empty() || glyph.unitsPerStaffSpace <= 0)
        return;
    // The stave's own line space: a smaller stave's clef is as much smaller.
    const std::int64_t space = LineOffset(design, stave, 1);
    const std::int64_t units = glyph.unitsPerStaffSpace;
    const std::int64_t lineY = clef.line < 0 ? staveTop + StaveHeight(design, stave) / 2
                                             : staveTop + LineOffset(design, stave, clef.line);
    const std::int64_t x = left + space * kGapBeforeTenths / 10 - Scaled(glyph.xMin, space, units);
    AddOutline(make, glyph, {x, lineY}, space, units);
    if (!clef.octaveDown)
        return;
    const GlyphOutline& eight = MusicGlyph("eight");
    if (eight.figures.empty())
        return;
    // Centred under the clef, its top a little below the clef's lowest point.
    const std::int64_t small = space * kOctaveSizeHundredths / 100;
    const std::int64_t clefMiddle = x + Scaled(glyph.xMin + glyph.xMax, space, 2 * units);
    const std::int64_t eightMiddle = Scaled(eight.xMin + eight.xMax, small, 2 * units);
    const std::int64_t clefBottom = lineY - Scaled(glyph.yMin, space, units);
    const std::int64_t eightTop = clefBottom + space * kOctaveGapTenths / 10;
    AddOutline(make, eight, {clefMiddle - eightMiddle, eightTop + Scaled(eight.yMax, small, units)},
               small, units);
}
