// TDC on QPainter: the classic mapping modes as the painter's transform, pens as its pens, and
// lines, curves, paths and text drawn by it.
#include "painted_surface_p.h"

#include "page_drawing_p.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Pens at or under one device pixel take the painter's slow pixel-by-pixel line path; a pen a
// hair wider covers the same single row through its fast span fill.
constexpr double kThinnestFastPen = 1.001;

QColor ColourOf(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QPointF PointOf(TPoint point) {
    return QPointF(point.x, point.y);
}

class PainterSurface final : public PaintedSurface {
  public:
    explicit PainterSurface(QPainter& painter) : Painter(painter) {
        Painter.setRenderHint(QPainter::Antialiasing, false);
    }

    // In MM_HIMETRIC a unit is 0.01 mm and y grows upward.
    void SetMapping(int mapMode, double dpiX, double dpiY, TPoint origin) override {
        QTransform transform;
        if (mapMode == MM_HIMETRIC) {
            transform.scale(dpiX / kHimetricPerInch, -dpiY / kHimetricPerInch);
        }
        transform.translate(-origin.x, -origin.y);
        Painter.setTransform(transform);
    }

    bool SetPen(const TPen& chosen, int mapMode, double dpiY, TDC::PenScale scaling) override {
        QPen pen(ColourOf(chosen.Colour()));
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(Qt::FlatCap);
        pen.setCosmetic(true);
        bool onePixel = false;
        if (mapMode == MM_HIMETRIC && scaling == TDC::PenScale::Drawing) {
            // A width in logical units scales with the drawing; width 0 stays the viewer's
            // hairline.
            pen.setCosmetic(chosen.Width() <= 0);
            pen.setWidthF(std::max(0, chosen.Width()));
        } else if (mapMode == MM_HIMETRIC) {
            // Widths in device pixels: the staves' lines are horizontal, so their thickness runs
            // down the page.
            const double deviceWidth = std::max(0, chosen.Width()) * dpiY / kHimetricPerInch;
            pen.setWidthF(std::max(deviceWidth, kThinnestFastPen));
            onePixel = deviceWidth <= 1.0;
        } else {
            pen.setWidthF(std::max(chosen.Width(), 0));
        }
        Painter.setPen(pen);
        return onePixel;
    }

    void Text(int x, int y, const std::string& text, bool opaque) override {
        const QString line = QString::fromStdString(text);
        const QPointF corner = Painter.transform().map(QPointF(x, y));
        Painter.save();
        Painter.resetTransform();
        const QFontMetrics metrics(Painter.font());
        if (opaque) {
            Painter.fillRect(
                QRectF(corner, QSizeF(metrics.horizontalAdvance(line), metrics.height())),
                Qt::white);
        }
        Painter.setPen(Qt::black);
        Painter.drawText(corner + QPointF(0, metrics.ascent()), line);
        Painter.restore();
    }

    void Line(TPoint start, TPoint end, bool onePixelPen) override {
        QPointF from = PointOf(start);
        QPointF to = PointOf(end);
        if (onePixelPen) {
            // A pen a hair over one pixel wide covers two rows when its line lies on a pixel
            // boundary: move a level or upright line to the middle of the pixel row it starts
            // in. The rows are the device's own, which a scale factor makes finer than the
            // painter's.
            const QTransform toDevice = Painter.deviceTransform();
            const QPointF first = toDevice.map(from);
            if (start.y == end.y && toDevice.m22() != 0) {
                const double shift = (std::floor(first.y()) + 0.5 - first.y()) / toDevice.m22();
                from.ry() += shift;
                to.ry() += shift;
            } else if (start.x == end.x && toDevice.m11() != 0) {
                const double shift = (std::floor(first.x()) + 0.5 - first.x()) / toDevice.m11();
                from.rx() += shift;
                to.rx() += shift;
            }
        }
        Painter.drawLine(from, to);
    }

    void Curve(TPoint from, TPoint control1, TPoint control2, TPoint end) override {
        QPainterPath curve(PointOf(from));
        curve.cubicTo(PointOf(control1), PointOf(control2), PointOf(end));
        Painter.drawPath(curve);
    }

    void BeginPath(TPoint from) override { Path = std::make_unique<QPainterPath>(PointOf(from)); }
    // A move takes the place of a move just before it.
    void PathMoveTo(TPoint to) override { Path->moveTo(PointOf(to)); }
    void PathLineTo(TPoint to) override { Path->lineTo(PointOf(to)); }
    void PathCurveTo(TPoint control1, TPoint control2, TPoint end) override {
        Path->cubicTo(PointOf(control1), PointOf(control2), PointOf(end));
    }

    void FillPath(std::uint32_t rgb) override {
        const bool smooth = Painter.testRenderHint(QPainter::Antialiasing);
        Painter.setRenderHint(QPainter::Antialiasing, true);
        Painter.fillPath(*Path, ColourOf(rgb));
        Painter.setRenderHint(QPainter::Antialiasing, smooth);
        Path.reset();
    }

  private:
    QPainter& Painter;
    std::unique_ptr<QPainterPath> Path;
};

}  // namespace

TDC::TDC(QPainter& painter, double dpiX, double dpiY, PenScale penScale)
    : Painting(std::make_unique<PainterSurface>(painter)),
      ResolutionX(dpiX),
      ResolutionY(dpiY),
      PenScaling(penScale),
      CurrentPen(std::make_unique<TPen>()) {
    ApplyTransform();
    ApplyPen();
}
