// TDC on QPainter: the classic text and metric mapping modes, pens and lines; and TDC recording a
// page for the page file writers.
#include "dc.h"

#include "page_drawing_p.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

TPen::TPen(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int width, int style)
    : Rgb((std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue),
      PenWidth(width),
      PenStyle(style) {}

TDC::TDC(QPainter& painter, double dpiX, double dpiY, PenScale penScale)
    : Painter(&painter),
      ResolutionX(dpiX),
      ResolutionY(dpiY),
      PenScaling(penScale),
      CurrentPen(std::make_unique<TPen>()) {
    Painter->setRenderHint(QPainter::Antialiasing, false);
    ApplyTransform();
    ApplyPen();
}

namespace {
constexpr double kRecordingResolution =
    kHimetricPerInch;  // a hundredth of a millimetre a device unit
// The height of a recorded line of text: 12 points.
constexpr std::int32_t kRecordedTextSize = 423;
}  // namespace

TDC::TDC(PageDrawing& drawing)
    : Drawing(&drawing),
      ResolutionX(kRecordingResolution),
      ResolutionY(kRecordingResolution),
      PenScaling(PenScale::Drawing),
      CurrentPen(std::make_unique<TPen>()) {}

TDC::~TDC() {
    RestorePen();
}

int TDC::SetMapMode(int mode) {
    const int previous = MapMode;
    MapMode = mode;
    ApplyTransform();
    ApplyPen();
    return previous;
}

int TDC::SetBkMode(int mode) {
    return std::exchange(BkMode, mode);
}

TPoint TDC::GetWindowOrg() const {
    return {OrgX, OrgY};
}

TPoint TDC::SetWindowOrg(TPoint origin) {
    const TPoint previous{OrgX, OrgY};
    OrgX = static_cast<std::int16_t>(origin.x);
    OrgY = static_cast<std::int16_t>(origin.y);
    ApplyTransform();
    return previous;
}

// Logical units to device pixels: in MM_HIMETRIC a unit is 0.01 mm and y grows upward.
void TDC::ApplyTransform() {
    if (Painter == nullptr) {
        return;
    }
    QTransform transform;
    if (MapMode == MM_HIMETRIC) {
        transform.scale(ResolutionX / kHimetricPerInch, -ResolutionY / kHimetricPerInch);
    }
    transform.translate(-OrgX, -OrgY);
    Painter->setTransform(transform);
}

// Pens at or under one device pixel take the painter's slow pixel-by-pixel line path; a pen a
// hair wider covers the same single row through its fast span fill.
constexpr double kThinnestFastPen = 1.001;

void TDC::ApplyPen() {
    Continuing = false;
    if (Painter == nullptr) {
        return;
    }
    QPen pen(QColor::fromRgb(static_cast<QRgb>(CurrentPen->Colour())));
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setCosmetic(true);
    if (MapMode == MM_HIMETRIC && PenScaling == PenScale::Drawing) {
        // A width in logical units scales with the drawing; width 0 stays the viewer's hairline.
        pen.setCosmetic(CurrentPen->Width() <= 0);
        pen.setWidthF(std::max(0, CurrentPen->Width()));
        OnePixelPen = false;
    } else if (MapMode == MM_HIMETRIC) {
        // Widths in device pixels: the staves' lines are horizontal, so their thickness runs
        // down the page.
        const double deviceWidth =
            std::max(0, CurrentPen->Width()) * ResolutionY / kHimetricPerInch;
        pen.setWidthF(std::max(deviceWidth, kThinnestFastPen));
        OnePixelPen = deviceWidth <= 1.0;
    } else {
        OnePixelPen = false;
        pen.setWidthF(std::max(CurrentPen->Width(), 0));
    }
    Painter->setPen(pen);
}

void TDC::TextOut(int x, int y, const std::string& text) {
    if (Painter == nullptr) {
        RecordText(x, y, text);
        return;
    }
    const QString line = QString::fromStdString(text);
    const QPointF corner = Painter->transform().map(QPointF(x, y));
    Painter->save();
    Painter->resetTransform();
    const QFontMetrics metrics(Painter->font());
    if (BkMode == OPAQUE) {
        Painter->fillRect(QRectF(corner, QSizeF(metrics.horizontalAdvance(line), metrics.height())),
                          Qt::white);
    }
    Painter->setPen(Qt::black);
    Painter->drawText(corner + QPointF(0, metrics.ascent()), line);
    Painter->restore();
}

TPen TDC::SelectObject(const TPen& pen) {
    TPen previous = *CurrentPen;
    *CurrentPen = pen;
    ApplyPen();
    return previous;
}

void TDC::RestorePen() {
    *CurrentPen = TPen();
    ApplyPen();
}

void TDC::MoveTo(std::int32_t x, std::int32_t y) {
    Continuing = false;
    PosX = x;
    PosY = y;
    if (OpenPainterPath != nullptr && !PathEnded) {
        OpenPainterPath->moveTo(x, y);  // takes the place of a move just before it
    } else if (OpenDrawnPath != nullptr && !PathEnded) {
        std::vector<PathStep>& steps = OpenDrawnPath->steps;
        if (!steps.empty() && steps.back().kind == PathStep::Kind::MoveTo) {
            steps.pop_back();  // a figure of no lines leaves nothing to fill
        }
        steps.push_back({PathStep::Kind::MoveTo, {ToPage(x, y)}});
    }
}

void TDC::LineTo(std::int32_t x, std::int32_t y) {
    if (OpenPainterPath != nullptr && !PathEnded) {
        OpenPainterPath->lineTo(x, y);
        PosX = x;
        PosY = y;
        return;
    }
    if (OpenDrawnPath != nullptr && !PathEnded) {
        OpenDrawnPath->steps.push_back({PathStep::Kind::LineTo, {ToPage(x, y)}});
        PosX = x;
        PosY = y;
        return;
    }
    if (Painter == nullptr) {
        RecordLine(x, y);
        return;
    }
    QPointF from(PosX, PosY);
    QPointF to(x, y);
    if (OnePixelPen) {
        // A pen a hair over one pixel wide covers two rows when its line lies on a pixel
        // boundary: move a level or upright line to the middle of the pixel row it starts in.
        // The rows are the device's own, which a scale factor makes finer than the painter's.
        const QTransform toDevice = Painter->deviceTransform();
        const QPointF start = toDevice.map(from);
        if (PosY == y && toDevice.m22() != 0) {
            const double shift = (std::floor(start.y()) + 0.5 - start.y()) / toDevice.m22();
            from.ry() += shift;
            to.ry() += shift;
        } else if (PosX == x && toDevice.m11() != 0) {
            const double shift = (std::floor(start.x()) + 0.5 - start.x()) / toDevice.m11();
            from.rx() += shift;
            to.rx() += shift;
        }
    }
    Painter->drawLine(from, to);
    PosX = x;
    PosY = y;
}

// A recording device's unit is a hundredth of a millimetre, so in the metric mapping mode a
// logical point only loses the window origin and has its y turned to grow downward.
PagePoint TDC::ToPage(std::int32_t x, std::int32_t y) const {
    const std::int64_t right = std::int64_t{x} - OrgX;
    const std::int64_t down = std::int64_t{y} - OrgY;
    return {static_cast<std::int32_t>(right),
            static_cast<std::int32_t>(MapMode == MM_HIMETRIC ? -down : down)};
}

// Lines drawn one after another with the same pen make one path; a move starts a new one.
DrawnPath& TDC::ContinuedPath() {
    DrawnPath* path = nullptr;
    if (Continuing && !Drawing->items.empty()) {
        path = std::get_if<DrawnPath>(&Drawing->items.back());
    }
    if (path == nullptr) {
        path = &std::get<DrawnPath>(
            Drawing->items.emplace_back(DrawnPath{{{PathStep::Kind::MoveTo, {ToPage(PosX, PosY)}}},
                                                  std::max(0, CurrentPen->Width()),
                                                  CurrentPen->Colour()}));
    }
    Continuing = true;
    return *path;
}

void TDC::RecordLine(std::int32_t x, std::int32_t y) {
    ContinuedPath().steps.push_back({PathStep::Kind::LineTo, {ToPage(x, y)}});
    PosX = x;
    PosY = y;
}

void TDC::CurveTo(TPoint control1, TPoint control2, TPoint end) {
    const PathStep recorded{
        PathStep::Kind::CurveTo,
        {ToPage(control1.x, control1.y), ToPage(control2.x, control2.y), ToPage(end.x, end.y)}};
    if (OpenPainterPath != nullptr && !PathEnded) {
        OpenPainterPath->cubicTo(QPointF(control1.x, control1.y), QPointF(control2.x, control2.y),
                                 QPointF(end.x, end.y));
    } else if (OpenDrawnPath != nullptr && !PathEnded) {
        OpenDrawnPath->steps.push_back(recorded);
    } else if (Painter == nullptr) {
        ContinuedPath().steps.push_back(recorded);
    } else {
        QPainterPath curve(QPointF(PosX, PosY));
        curve.cubicTo(QPointF(control1.x, control1.y), QPointF(control2.x, control2.y),
                      QPointF(end.x, end.y));
        Painter->drawPath(curve);
    }
    PosX = end.x;
    PosY = end.y;
}

// A new bracket lets go of a path made before and not filled; the path starts where the
// current position is.
void TDC::BeginPath() {
    Continuing = false;
    PathEnded = false;
    if (Painter != nullptr) {
        OpenPainterPath = std::make_unique<QPainterPath>(QPointF(PosX, PosY));
    } else {
        OpenDrawnPath = std::make_unique<DrawnPath>();
        OpenDrawnPath->steps.push_back({PathStep::Kind::MoveTo, {ToPage(PosX, PosY)}});
    }
}

void TDC::EndPath() {
    PathEnded = InPath();
}

// Only a path whose bracket is closed is filled; its edges are smoothed on screens and images,
// as the page file viewers smooth them.
void TDC::FillPath() {
    if (!PathEnded) {
        return;
    }
    PathEnded = false;
    if (OpenPainterPath != nullptr) {
        const bool smooth = Painter->testRenderHint(QPainter::Antialiasing);
        Painter->setRenderHint(QPainter::Antialiasing, true);
        Painter->fillPath(*OpenPainterPath,
                          QColor::fromRgb(static_cast<QRgb>(CurrentPen->Colour())));
        Painter->setRenderHint(QPainter::Antialiasing, smooth);
        OpenPainterPath.reset();
        return;
    }
    DrawnPath filled = std::move(*OpenDrawnPath);
    OpenDrawnPath.reset();
    if (filled.steps.size() > 1) {
        filled.filled = true;
        filled.colour = CurrentPen->Colour();
        Drawing->items.emplace_back(std::move(filled));
    }
}

void TDC::RecordText(int x, int y, const std::string& text) {
    Drawing->items.emplace_back(DrawnText{ToPage(x, y), kRecordedTextSize, 0, text});
    Continuing = false;
}
