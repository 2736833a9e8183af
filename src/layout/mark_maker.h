// Builds the systems' marks: each point placed in micrometres from the page's top edge and cut
// to the drawing's hundredths of a millimetre once, y turned to grow upward.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "layout/drawing_units.h"
#include "layout/system_marks.h"
#include "platform/draw/text_outline.h"

// Places on the page in micrometres: x to the right, y down from the top edge.
struct Spot {
    std::int64_t x;
    std::int64_t y;
};

class MarkMaker {
  public:
    MarkMaker(std::vector<MarkPath>& marks, TPoint origin)
        : Marks(marks), Ox(OriginCoordinate(origin.x)), Oy(OriginCoordinate(origin.y)) {}

    void Start(MarkKind kind, std::int64_t penWidth, Spot at) {
        StartDrawn(kind, ToDevice(ToHundredths(std::max<std::int64_t>(penWidth, 0))), at);
    }
    // With a pen already in hundredths of a millimetre.
    void StartDrawn(MarkKind kind, std::int32_t penWidth, Spot at) {
        Marks.push_back({kind, penWidth, Drawn(at), {}});
    }
    // A closed outline to be filled, from `at` back to it.
    void StartOutline(MarkKind kind, Spot at) { Marks.push_back({kind, 0, Drawn(at), {}, true}); }
    // A new figure of the outline being made, starting at `at`.
    void Move(Spot at) { Marks.back().steps.push_back({false, {}, {}, Drawn(at), true}); }
    void Line(Spot to) { Marks.back().steps.push_back({false, {}, {}, Drawn(to)}); }
    void Curve(Spot control1, Spot control2, Spot to) {
        Marks.back().steps.push_back({true, Drawn(control1), Drawn(control2), Drawn(to)});
    }

    // The letters of `outline` as one filled outline, their baseline starting at `at`; nothing
    // for an outline with no figures.
    void Letters(const TextOutline& outline, Spot at) {
        bool first = true;
        for (const OutlineStep& step : outline.steps) {
            const auto point = [&](int i) {
                return Spot{at.x + step.points[i][0], at.y - step.points[i][1]};
            };
            if (first) {
                StartOutline(MarkKind::Letters, point(0));
                first = false;
            } else if (step.kind == OutlineStep::Kind::MoveTo) {
                Move(point(0));
            } else if (step.kind == OutlineStep::Kind::LineTo) {
                Line(point(0));
            } else {
                Curve(point(0), point(1), point(2));
            }
        }
    }

  private:
    TPoint Drawn(Spot at) const {
        return {ToDevice(Ox + ToHundredths(at.x)), ToDevice(Oy - ToHundredths(at.y))};
    }

    std::vector<MarkPath>& Marks;
    std::int64_t Ox;
    std::int64_t Oy;
};
