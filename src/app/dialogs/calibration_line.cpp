// The calibration line, drawn in hundredths of a millimetre as the staves are, so that it comes
// out at the scale the preview has.
#include "app/dialogs/calibration_line.h"

#include "platform/core/types.h"
#include "platform/draw/dc.h"
#include "platform/ui/system.h"

namespace {
constexpr int kStrokeHalf = 200;  // the end strokes run 2 mm above and below the line
}  // namespace

void CalibrationLine::SetLength(Distance length) {
    Length = length;
    InvalidateRect(GetHandle(), nullptr, true);
}

void CalibrationLine::Paint(TDC& dc, bool, const TRect&) {
    TRect area;
    GetClientRect(GetHandle(), &area);
    dc.SetMapMode(MM_HIMETRIC);
    // Down the middle of the area; y grows upward in the metric mapping.
    const int middle =
        -static_cast<int>(area.bottom / 2 * static_cast<double>(kHimetricPerInch) / dc.DpiY());
    const int end = Length / 10;
    dc.SelectObject(TPen());
    dc.MoveTo(0, middle);
    dc.LineTo(end, middle);
    for (const int x : {0, end}) {
        dc.MoveTo(x, middle + kStrokeHalf);
        dc.LineTo(x, middle - kStrokeHalf);
    }
}
