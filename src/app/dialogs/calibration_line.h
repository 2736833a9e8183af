// The line the Calibrate Screen dialog shows: drawn at its stated length from the left edge of
// its area, with an upright stroke at each end for the ruler to be laid against.
#pragma once

#include "platform/ui/control.h"
#include "units/distance.h"

class CalibrationLine : public TControl {
  public:
    CalibrationLine(TWindow* parent, int id) : TControl(parent, id) {}

    void SetLength(Distance length);
    Distance GetLength() const { return Length; }

  protected:
    void Paint(TDC& dc, bool erase, const TRect& rect) override;

  private:
    Distance Length = 0;
};
