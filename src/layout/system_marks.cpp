// Every mark is sized from the design: the brace's width from the system's height, the
// bracket's thickness and the marks' gap from the line spacing, each "TAB" letter from its
// stave's height, each clef from its stave's line spacing. Positions are micrometres down from the
// page's top edge until they are drawn.
#include "layout/system_marks.h"

#include <algorithm>
#include <functional>

#include "layout/clef_marks.h"
#include "layout/drawing_units.h"
#include "layout/mark_maker.h"
#include "layout/page_text_room.h"
#include "layout/stave_geometry.h"

namespace {

// One edge of a brace's half, from its tip at the right to the point at the middle on the left,
// as two curves: into the arm, then out of it into the point.
struct BraceEdge {
    Spot tip, towardArm1, towardArm2, arm, towardPoint1, towardPoint2, point;

    void Forward(MarkMaker& make) const {
        make.Curve(towardArm1, towardArm2, arm);
        make.Curve(towardPoint1, towardPoint2, point);
    }
    void Backward(MarkMaker& make) const {
        make.Curve(towardPoint2, towardPoint1, arm);
        make.Curve(towardArm2, towardArm1, tip);
    }
};

// A brace of two mirrored halves, each curving from its tip at the right into the point at the
// middle on the left. Its outline is filled: a third of its width thick in the middle of each
// arm, narrowing to an eighth of that at the tips, which end square so that every medium shows
// them to their ends, and to a sharp point at the middle.
void AddBrace(MarkMaker& make, std::int64_t right, std::int64_t width, std::int64_t top,
              std::int64_t bottom) {
    const std::int64_t left = right - width;
    const std::int64_t middleX = right - width / 2;
    const std::int64_t middle = top + (bottom - top) / 2;
    const std::int64_t halfThick = width / 6;
    const auto edge = [&](std::int64_t end, bool outer) {
        const std::int64_t quarter = (middle - end) / 2;  // toward the middle, up or down
        const std::int64_t inward = quarter > 0 ? halfThick : -halfThick;
        // The outer edge runs left of the arm's middle and leaves the tip and meets the point
        // level; the inner one runs right of it at a slant, from a little inside the tip to a
        // little right of the point, so that the halves join solidly.
        const std::int64_t x = outer ? middleX - halfThick : middleX + halfThick;
        const std::int64_t slant = outer ? 0 : inward;
        return BraceEdge{{right, outer ? end : end + inward / 4},
                         {middleX, end + slant},
                         {x, end + quarter / 2},
                         {x, end + quarter},
                         {x, middle - quarter / 2},
                         {x, middle - slant},
                         {outer ? left : left + halfThick, middle}};
    };
    // Down the outer edges from the top tip to the bottom one, and back up the inner edges.
    make.StartOutline(MarkKind::Brace, {right, top});
    edge(top, true).Forward(make);
    edge(bottom, true).Backward(make);
    make.Line(edge(bottom, false).tip);
    edge(bottom, false).Forward(make);
    edge(top, false).Backward(make);
    make.Line({right, top});
}

// An upright bar `thickness` wide whose ends sweep to the right over the staves' starts: each
// hook leaves the bar at its full width and tapers to a point `reach` to the right, one outline
// filled, so that the outer corner shows no step.
void AddBracket(MarkMaker& make, std::int64_t x, std::int64_t thickness, std::int64_t reach,
                std::int64_t top, std::int64_t bottom) {
    const std::int64_t outer = x - thickness / 2;
    const std::int64_t inner = outer + thickness;
    const std::int64_t tip = x + reach;
    const std::int64_t rise = thickness;  // how far the tip stands beyond the bar's end
    const std::int64_t upper = top - thickness;
    const std::int64_t lower = bottom + thickness;
    make.StartOutline(MarkKind::Bracket, {outer, lower});
    make.Line({outer, upper});
    make.Curve({outer + reach / 2, upper}, {tip - reach / 8, upper - rise / 2},
               {tip, upper - rise});
    make.Curve({tip - reach / 4, upper + thickness / 4}, {inner + reach / 4, top}, {inner, top});
    make.Line({inner, bottom});
    make.Curve({inner + reach / 4, bottom}, {tip - reach / 4, lower - thickness / 4},
               {tip, lower + rise});
    make.Curve({tip - reach / 8, lower + rise / 2}, {outer + reach / 2, lower}, {outer, lower});
}

// "TAB" top to bottom over the stave's height, as engraved tablature sets it: each letter in a
// third of the height less a tenth above and below, three quarters as wide as it is tall, its
// strokes a seventh of its height and never thinner than the staff lines.
void AddTab(MarkMaker& make, std::int64_t x0, std::int64_t top, std::int64_t height,
            std::int64_t staffPen) {
    const std::int64_t third = height / 3;
    const std::int64_t inset = third / 10;
    const std::int64_t letter = third - 2 * inset;
    const std::int64_t width = letter * 3 / 4;
    const std::int64_t pen = std::max(letter / 7, staffPen);
    const std::int64_t x1 = x0 + width;
    const std::int64_t xm = x0 + width / 2;
    for (int index = 0; index < 3; ++index) {
        const std::int64_t y0 = top + index * third + inset;
        const std::int64_t y1 = y0 + letter;
        const std::int64_t ym = y0 + letter / 2;
        if (index == 0) {  // T
            make.Start(MarkKind::TabLetter, pen, {x0, y0 + pen / 2});
            make.Line({x1, y0 + pen / 2});
            make.Start(MarkKind::TabLetter, pen, {xm, y0});
            make.Line({xm, y1});
        } else if (index == 1) {  // A
            make.Start(MarkKind::TabLetter, pen, {x0, y1});
            make.Line({xm, y0});
            make.Line({x1, y1});
            const std::int64_t barY = y0 + letter * 2 / 3;
            make.Start(MarkKind::TabLetter, pen, {xm - (xm - x0) * 2 / 3, barY});
            make.Line({xm + (x1 - xm) * 2 / 3, barY});
        } else {  // B
            const std::int64_t stem = x0 + pen / 2;
            const std::int64_t bend = x0 + width * 3 / 5;
            for (const auto& [from, to] :
                 {std::pair{y0 + pen / 2, ym}, std::pair{ym, y1 - pen / 2}}) {
                make.Start(MarkKind::TabLetter, pen, {stem, from});
                make.Line({bend, from});
                make.Curve({x1, from}, {x1, to}, {bend, to});
                make.Line({stem, to});
            }
            make.Start(MarkKind::TabLetter, pen, {stem, y0});
            make.Line({stem, y1});
        }
    }
}

}  // namespace

namespace {

// The spans of one system's bar lines, in micrometres below the system's top line.
struct Span {
    std::int64_t top;
    std::int64_t bottom;
};

// The staves barred through as one under bar lines that follow the join: only a brace makes its
// staves one instrument, so under a system's bracket or system line each stave is barred on its
// own; a group the system's text gives is barred through, brace or bracket.
std::vector<StaveGroup> BarredThrough(const StaffStyle& style) {
    if (style.BarLines != BarLineSpan::FollowJoin)
        return {};
    std::vector<StaveGroup> groups = JoinedGroups(style);
    if (style.GroupCount == 0)
        std::erase_if(groups, [](const StaveGroup& g) { return g.Join != SystemJoin::Brace; });
    return groups;
}

std::vector<Span> BarSpans(const ManuscriptDesign& design) {
    const StaffStyle& style = design.Style;
    const auto tops = StaveTops(design);
    const auto stave = [&](int index) {
        return Span{tops[index], tops[index] + StaveHeight(design, index)};
    };
    std::vector<Span> spans;
    if (style.BarLines == BarLineSpan::System) {
        spans.push_back({0, SystemHeight(design)});
    } else if (style.BarLines == BarLineSpan::BetweenStaves && style.StaveCount > 1) {
        for (int index = 0; index + 1 < style.StaveCount; ++index)
            spans.push_back({stave(index).bottom, stave(index + 1).top});
    } else {
        const std::vector<StaveGroup> through = BarredThrough(style);
        for (int index = 0; index < style.StaveCount; ++index) {
            const auto group = std::find_if(through.begin(), through.end(), [&](const auto& g) {
                return g.First == index && g.Last > g.First;
            });
            if (group != through.end()) {
                spans.push_back({stave(index).top, stave(group->Last).bottom});
                index = group->Last;
            } else {
                spans.push_back(stave(index));
            }
        }
    }
    return spans;
}

// A lyric line the design's distance below the bottom line of each stave, or of the last only,
// ruled with the staff lines' pen; one below the bottom limit is left out as a staff line is.
void AddLyricLines(MarkMaker& make, const ManuscriptDesign& design, std::int64_t top,
                   std::int64_t left, std::int64_t right, std::int64_t bottomLimit) {
    const LyricPlace place = design.Text.Lyrics;
    if (place == LyricPlace::None)
        return;
    const auto tops = StaveTops(design);
    const int count = design.Style.StaveCount;
    for (int stave = place == LyricPlace::EachStave ? 0 : count - 1; stave < count; ++stave) {
        const std::int64_t y =
            top + tops[stave] + StaveHeight(design, stave) + design.Text.LyricDistance;
        if (y > bottomLimit)
            return;
        make.StartDrawn(MarkKind::WritingLine, StavePenWidth(design), {left, y});
        make.Line({right, y});
    }
}

}  // namespace

void ForEachSystemsMarks(const ManuscriptDesign& design, const PaperSize& page, TPoint origin,
                         const std::function<void(const std::vector<MarkPath>&)>& take) {
    std::vector<MarkPath> marks;
    MarkMaker make(marks, origin);
    const StaffStyle& style = design.Style;
    const std::int64_t between = design.BetweenLines;
    const std::int64_t height = SystemHeight(design);
    const std::int64_t pitch = SystemPitch(design);
    const std::int64_t bottomLimit = StavesBottomLimit(design, page);
    const std::int64_t staves = StavesTop(design);
    const std::int64_t left = design.MarginLeft;
    const std::int64_t right = std::int64_t{page.Width} - design.MarginRight;
    const std::int64_t gap = between / 2;
    const std::int32_t barPen = BarLinePenWidth(design);
    const auto tops = StaveTops(design);
    const std::vector<Span> spans = style.Bars > 0 ? BarSpans(design) : std::vector<Span>{};
    const std::vector<StaveGroup> groups = JoinedGroups(style);

    for (std::int64_t system = 0; system < design.NumberStaves; ++system) {
        const std::int64_t top = staves + system * pitch;
        const std::int64_t bottom = top + height;
        if (bottom > bottomLimit)
            break;  // only whole systems carry marks

        if (style.Join != SystemJoin::None && style.StaveCount > 1) {
            make.StartDrawn(MarkKind::SystemLine, barPen, {left, top});
            make.Line({left, bottom});
        }
        for (const StaveGroup& group : groups) {
            const std::int64_t groupTop = top + tops[group.First];
            const std::int64_t groupBottom =
                top + tops[group.Last] + StaveHeight(design, group.Last);
            if (group.Join == SystemJoin::Brace) {
                const std::int64_t width = std::min((groupBottom - groupTop) / 8, left - gap);
                if (width > 0)
                    AddBrace(make, left - gap, width, groupTop, groupBottom);
            } else {
                const std::int64_t thickness = between / 2;
                const std::int64_t x = left - gap - thickness / 2;
                if (x - thickness / 2 >= 0 && thickness > 0)
                    AddBracket(make, x, thickness, gap + thickness / 2 + between, groupTop,
                               groupBottom);
            }
        }
        for (std::int64_t bar = 1; bar <= style.Bars; ++bar) {
            const std::int64_t x = left + (right - left) * bar / style.Bars;
            for (const Span& span : spans) {
                // A bar line on a single line still crosses it by a line space each way.
                const std::int64_t reach = span.bottom == span.top ? between : 0;
                make.StartDrawn(MarkKind::BarLine, barPen, {x, top + span.top - reach});
                make.Line({x, top + span.bottom + reach});
            }
        }
        const bool clefs = HasClefs(style) && (system == 0 || !style.ClefsFirstOnly);
        for (int stave = 0; stave < style.StaveCount; ++stave) {
            const std::int64_t staveHeight = StaveHeight(design, stave);
            if (style.Staves[stave].Tablature && staveHeight > 0)
                AddTab(make, left + gap, top + tops[stave], staveHeight, design.LineWidth);
            else if (clefs)
                AddClef(make, design, stave, left, top + tops[stave]);
        }
        AddLyricLines(make, design, top, left, right, bottomLimit);
        if (!marks.empty()) {
            take(marks);
            marks.clear();
        }
    }
}

std::vector<MarkPath> SystemMarks(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin) {
    std::vector<MarkPath> all;
    ForEachSystemsMarks(design, page, origin, [&all](const std::vector<MarkPath>& marks) {
        all.insert(all.end(), marks.begin(), marks.end());
    });
    return all;
}
