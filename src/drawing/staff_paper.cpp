// The page drawn from the stave geometry's lines and the systems' marks, one system's marks at a
// time so that a page of many systems is never held whole.
#include "drawing/staff_paper.h"

#include "layout/stave_geometry.h"
#include "platform/draw/dc.h"

void DrawStaveLines(TDC& dc, const ManuscriptDesign& design, const PaperSize& page,
                    PageNumber number, PageTextPart part) {
    const InkColour staff = design.StaffColour;
    const TPen pen(staff.Red(), staff.Green(), staff.Blue(), StavePenWidth(design), PS_SOLID);
    dc.SetMapMode(MM_HIMETRIC);
    const TPoint origin = dc.GetWindowOrg();
    const std::vector<StaveLine> lines = StaveLines(design, page, origin);
    dc.SelectObject(pen);
    for (const StaveLine& line : lines) {
        dc.MoveTo(line.xStart, line.y);
        dc.LineTo(line.xEnd, line.y);
    }
    ForEachSystemsMarks(design, page, origin, [&dc, &design](const std::vector<MarkPath>& marks) {
        DrawSystemMarks(dc, marks, design.MarkColour);
    });
    DrawPageText(dc, design, page, number, part);  // and restores the pen
}

void DrawPageText(TDC& dc, const ManuscriptDesign& design, const PaperSize& page, PageNumber number,
                  PageTextPart part) {
    dc.SetMapMode(MM_HIMETRIC);
    DrawSystemMarks(dc, PageTextMarks(design, page, dc.GetWindowOrg(), number, part),
                    design.MarkColour);
    dc.RestorePen();
}

void DrawSystemMarks(TDC& dc, const std::vector<MarkPath>& marks, InkColour colour) {
    for (const MarkPath& mark : marks) {
        // A filled mark takes the pen's colour too.
        dc.SelectObject(TPen(colour.Red(), colour.Green(), colour.Blue(), mark.penWidth, PS_SOLID));
        if (mark.filled)
            dc.BeginPath();
        dc.MoveTo(mark.start.x, mark.start.y);
        for (const MarkStep& step : mark.steps) {
            if (step.move)
                dc.MoveTo(step.end.x, step.end.y);
            else if (step.curve)
                dc.CurveTo(step.control1, step.control2, step.end);
            else
                dc.LineTo(step.end.x, step.end.y);
        }
        if (mark.filled) {
            dc.EndPath();
            dc.FillPath();
        }
    }
}
