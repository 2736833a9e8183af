// The marks of each system besides its staves' lines: the system line joining the staves' left
// ends, a brace or bracket left of it, the bar lines, "TAB" at the start of each tablature
// stave and the clefs at the start of the others. Each is placed from the same micrometres as the
// lines and cut to the drawing's hundredths of a millimetre once.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "layout/design.h"
#include "platform/core/types.h"

// WritingLine: a lyric, title or name line to write on; Letters: a text's outline, filled.
enum class MarkKind { SystemLine, BarLine, Brace, Bracket, TabLetter, Clef, WritingLine, Letters };

// One path, stroked with its pen or filled as a closed outline, in the same logical units and
// origin as StaveLine (y grows upward).
struct MarkStep {
    bool curve = false;  // a cubic curve through `control1` and `control2`, or a line
    TPoint control1;
    TPoint control2;
    TPoint end;
    bool move = false;  // starts a new figure of a filled outline at `end` (a letter's hole)
};
struct MarkPath {
    MarkKind kind;
    std::int32_t penWidth;  // hundredths of a millimetre; none for a filled outline
    TPoint start;
    std::vector<MarkStep> steps;
    bool filled = false;
};

// The marks of every system whose lines are all drawn, system by system.
std::vector<MarkPath> SystemMarks(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin);
// The same marks handed to `take` one system at a time, so that a page of many systems is never
// held whole.
void ForEachSystemsMarks(const ManuscriptDesign& design, const PaperSize& page, TPoint origin,
                         const std::function<void(const std::vector<MarkPath>&)>& take);
