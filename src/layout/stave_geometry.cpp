// Stave geometry and the fit check, both in micrometres; the lines as drawn in hundredths of a
// millimetre.
#include "layout/stave_geometry.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "layout/drawing_units.h"
#include "layout/page_text_room.h"

std::int64_t LineOffset(const ManuscriptDesign& design, int stave, int line) {
    // A stave of the style's own array: the geometry reads its kind there.
    assert(stave >= 0 && stave < kMostStavesInSystem);
    const StaveKind& kind = design.Style.Staves[stave];
    const std::int64_t spaces = std::int64_t{line} * design.BetweenLines;
    if (!kind.Tablature && kind.Size == kFullStaveSize)
        return spaces;
    // A smaller stave's spaces and a tablature stave's wider ones, scaled together and rounded
    // once to the nearest micrometre, halves away from the stave's top line.
    const std::int64_t scale =
        std::int64_t{kind.Size} * (kind.Tablature ? design.Style.TabSpacing : 1000);
    const std::int64_t scaled = spaces * scale;
    return (scaled + (scaled < 0 ? -500000 : 500000)) / 1000000;
}

std::int64_t StaveHeight(const ManuscriptDesign& design, int stave) {
    return LineOffset(design, stave, design.Style.Staves[stave].Lines - 1);
}

std::array<std::int64_t, kMostStavesInSystem> StaveTops(const ManuscriptDesign& design) {
    // A system of more staves than the style holds would be written past the array.
    assert(design.Style.StaveCount <= kMostStavesInSystem);
    std::array<std::int64_t, kMostStavesInSystem> tops{};
    for (int stave = 1; stave < design.Style.StaveCount; ++stave) {
        tops[stave] = tops[stave - 1] + design.Style.SystemSpace +
                      (design.AddStaffWidth == 1 ? StaveHeight(design, stave - 1) : 0);
    }
    return tops;
}

std::int64_t SystemHeight(const ManuscriptDesign& design) {
    // A StaveCount of 0 still gives index 0, so the system measures as its first stave.
    const int last = std::clamp<int>(design.Style.StaveCount, 1, kMostStavesInSystem) - 1;
    return StaveTops(design)[last] + StaveHeight(design, last);
}

namespace {

// The rooms between the staves of one system, the smallest and the largest.
struct Rooms {
    std::int64_t least;
    std::int64_t most;
};

Rooms RoomsInside(const ManuscriptDesign& design) {
    if (design.Style.StaveCount < 2)
        return {0, 0};
    Rooms rooms{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
    const auto tops = StaveTops(design);
    for (int stave = 1; stave < design.Style.StaveCount; ++stave) {
        const std::int64_t room = tops[stave] - tops[stave - 1] - StaveHeight(design, stave - 1);
        rooms.least = std::min(rooms.least, room);
        rooms.most = std::max(rooms.most, room);
    }
    return rooms;
}

}  // namespace

std::int64_t RoomInsideSystem(const ManuscriptDesign& design) {
    return RoomsInside(design).most;
}

std::int64_t LeastRoomInsideSystem(const ManuscriptDesign& design) {
    return RoomsInside(design).least;
}

std::int64_t SystemPitch(const ManuscriptDesign& design) {
    // The same switch as in StaveTops, applied to the whole system: its full height is added, not
    // that of one stave.
    return std::int64_t{design.BetweenStaves} +
           (design.AddStaffWidth == 1 ? SystemHeight(design) : 0);
}

std::int64_t RoomBetweenSystems(const ManuscriptDesign& design) {
    return SystemPitch(design) - SystemHeight(design);
}

std::int64_t LeastSystemGap(const ManuscriptDesign& design) {
    const std::int64_t inside = RoomInsideSystem(design);
    // A quarter more, rounded up, so the gap is never short of the rule.
    return std::max<std::int64_t>(design.BetweenLines, inside + (inside + 3) / 4);
}

int StavePenWidth(const ManuscriptDesign& design) {
    // Micrometres to hundredths of a millimetre, rounded down: 250 gives 25, anything under 10
    // gives 0, and a negative width is held at 0.
    return std::max(0, design.LineWidth / 10);
}

// Engraving fonts give a thin bar line 0.16 of a staff space and a staff line 0.13. The pen is
// reckoned in hundredths of a millimetre at once, so it is rounded only the once.
int BarLinePenWidth(const ManuscriptDesign& design) {
    if (design.Style.BarLineWidth > 0)
        return static_cast<int>(ToHundredths(design.Style.BarLineWidth));
    return static_cast<int>((std::int64_t{std::max<Distance>(design.LineWidth, 0)} * 16 + 65) /
                            130);
}

// Every position is exact in micrometres, measured down from the top edge, and whether a line
// is drawn is decided there too, so the fit check (also in micrometres) agrees with the drawing.
std::vector<StaveLine> StaveLines(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin) {
    const std::int64_t ox = OriginCoordinate(origin.x);
    const std::int64_t oy = OriginCoordinate(origin.y);
    const std::int64_t pitch = SystemPitch(design);
    const std::int64_t bottomLimit = StavesBottomLimit(design, page);
    const std::int64_t top = StavesTop(design);
    const auto tops = StaveTops(design);

    const std::int32_t xStart = ToDevice(ox + ToHundredths(design.MarginLeft));
    const std::int32_t xEnd =
        ToDevice(ox + ToHundredths(std::int64_t{page.Width} - design.MarginRight));

    std::vector<StaveLine> lines;
    for (std::int64_t system = 0; system < design.NumberStaves; ++system) {
        for (int stave = 0; stave < design.Style.StaveCount; ++stave) {
            for (int line = 0; line < design.Style.Staves[stave].Lines; ++line) {
                const std::int64_t down =
                    top + system * pitch + tops[stave] + LineOffset(design, stave, line);
                if (down <= bottomLimit) {
                    lines.push_back({xStart, xEnd, ToDevice(oy - ToHundredths(down))});
                }
            }
        }
    }
    return lines;
}

PageFit CheckPageFit(const PaperSize& page, const ManuscriptDesign& design) {
    // Sums of two margins can pass 32 bits.
    if (std::int64_t{design.MarginLeft} + design.MarginRight >= page.Width ||
        std::int64_t{design.MarginTop} + design.MarginBottom >= page.Height) {
        return PageFit::MarginsMeet;
    }
    // The title and footer bands come out of the usable height; the last system's lyric line
    // must lie within it too.
    const std::int64_t available = StavesHeight(design, page);
    const std::int64_t n = std::int64_t{design.NumberStaves} - 1;
    const std::int64_t needed = SystemPitch(design) * n + SystemHeight(design) + LyricReach(design);
    return available >= needed ? PageFit::Fits : PageFit::BelowBottomMargin;
}

bool StavesFitPage(const PaperSize& page, const ManuscriptDesign& design) {
    return CheckPageFit(page, design) == PageFit::Fits;
}

SystemSpacing CheckSystemSpacing(const ManuscriptDesign& design) {
    if (design.Style == StaffStyle{})
        return SystemSpacing::Sound;
    if (design.Style.StaveCount > 1 && LeastRoomInsideSystem(design) <= 0)
        return SystemSpacing::StavesMeet;
    if (design.NumberStaves > 1) {
        const std::int64_t room = RoomBetweenSystems(design);
        if (room <= 0 || room < RoomInsideSystem(design))
            return SystemSpacing::SystemsMeet;
    }
    return SystemSpacing::Sound;
}

bool MakeSpacingSound(ManuscriptDesign& design) {
    const SystemSpacing before = CheckSystemSpacing(design);
    if (before == SystemSpacing::Sound)
        return false;
    const auto clamped = [](std::int64_t length) {
        return static_cast<Distance>(std::clamp<std::int64_t>(
            length, std::numeric_limits<Distance>::min(), std::numeric_limits<Distance>::max()));
    };
    // Two line spaces: the least at which two staves still read as two, wider than one space of
    // a tablature stave.
    const std::int64_t apart = 2 * std::int64_t{std::max<Distance>(design.BetweenLines, 1)};
    if (before == SystemSpacing::StavesMeet) {
        std::int64_t space = apart;
        if (design.AddStaffWidth == 0) {
            std::int64_t tallest = 0;
            for (int stave = 0; stave + 1 < design.Style.StaveCount; ++stave)
                tallest = std::max(tallest, StaveHeight(design, stave));
            space += tallest;
        }
        design.Style.SystemSpace = clamped(std::max<std::int64_t>(design.Style.SystemSpace, space));
    }
    if (CheckSystemSpacing(design) == SystemSpacing::SystemsMeet) {
        const std::int64_t room = design.Style.StaveCount > 1
                                      ? std::max<std::int64_t>(RoomInsideSystem(design), 1)
                                      : apart;
        design.BetweenStaves =
            clamped(design.AddStaffWidth == 1 ? room : room + SystemHeight(design));
    }
    return true;
}
