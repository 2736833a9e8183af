// Inside the platform: what a TDC that draws through a painter asks of it, behind an interface,
// so that a TDC recording a page file needs no window toolkit and a program writing only PDF and
// SVG files does not load one.
#pragma once

#include <cstdint>
#include <string>

#include "dc.h"
#include "platform/core/types.h"

class PaintedSurface {
  public:
    virtual ~PaintedSurface() = default;
    // Logical units to device pixels for the mapping mode, resolution and window origin.
    virtual void SetMapping(int mapMode, double dpiX, double dpiY, TPoint origin) = 0;
    // Takes `pen` for the lines that follow; whether it is no wider than one device pixel.
    virtual bool SetPen(const TPen& pen, int mapMode, double dpiY, TDC::PenScale scaling) = 0;
    virtual void Text(int x, int y, const std::string& text, bool opaque) = 0;
    virtual void Line(TPoint from, TPoint to, bool onePixelPen) = 0;
    virtual void Curve(TPoint from, TPoint control1, TPoint control2, TPoint end) = 0;
    // The path between the bracket's ends, started at `from`.
    virtual void BeginPath(TPoint from) = 0;
    virtual void PathMoveTo(TPoint to) = 0;
    virtual void PathLineTo(TPoint to) = 0;
    virtual void PathCurveTo(TPoint control1, TPoint control2, TPoint end) = 0;
    // Fills the path in `rgb`, smoothed, and lets it go.
    virtual void FillPath(std::uint32_t rgb) = 0;
};
