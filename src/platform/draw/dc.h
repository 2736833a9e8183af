// Device contexts: a painter on a window or a printed page with the classic mapping modes, or a
// recording of what is drawn, for the page file writers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/types.h"

class QPainter;
class PaintedSurface;
class TPen;
struct PageDrawing;
struct PagePoint;
struct DrawnPath;

class TDC {
  public:
    // How a pen's width is kept: in device pixels (screens, printers, images), or as a length of
    // the drawing that scales with it (a scalable drawing shown at any size).
    enum class PenScale { Device, Drawing };

    // Draws through `painter` on a device of the given resolution in dots per inch.
    TDC(QPainter& painter, double dpiX, double dpiY, PenScale penScale = PenScale::Device);
    // Records into `drawing` instead: a device of 2540 dots per inch, so that a device unit is a
    // hundredth of a millimetre, the unit the drawing is kept in.
    explicit TDC(PageDrawing& drawing);
    virtual ~TDC();  // puts back the pen the context held before
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    int SetMapMode(int mode);
    int GetMapMode() const { return MapMode; }
    int SetBkMode(int mode);
    // The logical point at the device's top left corner, as 16-bit numbers.
    TPoint GetWindowOrg() const;
    TPoint SetWindowOrg(TPoint origin);

    void TextOut(int x, int y, const std::string& text);
    // Selects a copy of `pen` for the lines that follow and returns the pen selected before.
    TPen SelectObject(const TPen& pen);
    // Puts back the pen the context started with.
    void RestorePen();
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);
    // A cubic curve from the current position through the control points to `end`.
    void CurveTo(TPoint control1, TPoint control2, TPoint end);
    // The path bracket: the moves, lines and curves between BeginPath and EndPath make a path
    // instead of being drawn; FillPath then fills it in the pen's colour and lets it go.
    void BeginPath();
    void EndPath();
    void FillPath();

    double DpiX() const { return ResolutionX; }
    double DpiY() const { return ResolutionY; }

  private:
    void ApplyTransform();
    void ApplyPen();
    PagePoint ToPage(std::int32_t x, std::int32_t y) const;
    void RecordLine(std::int32_t x, std::int32_t y);
    // The path that a line or curve from the current position goes on.
    DrawnPath& ContinuedPath();
    void RecordText(int x, int y, const std::string& text);
    bool InPath() const { return PainterPathOpen || OpenDrawnPath != nullptr; }

    std::unique_ptr<PaintedSurface> Painting;  // drawn on, or
    PageDrawing* Drawing = nullptr;            // recorded into
    bool Continuing = false;                   // the next line goes on the path last recorded
    // The path being made between BeginPath and EndPath, or made and not yet filled, on the
    // painter's surface or in the recording; none when lines are drawn as they come.
    bool PainterPathOpen = false;
    std::unique_ptr<DrawnPath> OpenDrawnPath;
    bool PathEnded = false;  // EndPath has closed the bracket
    double ResolutionX;
    double ResolutionY;
    PenScale PenScaling;
    int MapMode = MM_TEXT;
    int BkMode = OPAQUE;
    std::int16_t OrgX = 0;
    std::int16_t OrgY = 0;
    std::unique_ptr<TPen> CurrentPen;
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    bool OnePixelPen = false;  // the pen is no wider than one device pixel
};

class TPen {
  public:
    // The stock pen: black, the thinnest line.
    TPen() : TPen(0, 0, 0, 0) {}
    // A pen of `style`, colour r g b and width in logical units (0: the thinnest line).
    TPen(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int width, int style = PS_SOLID);

    int Width() const { return PenWidth; }
    int Style() const { return PenStyle; }
    std::uint32_t Colour() const { return Rgb; }

  private:
    std::uint32_t Rgb;
    int PenWidth;
    int PenStyle;
};
