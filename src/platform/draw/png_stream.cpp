// PNG on libpng: each band of rows is painted with Qt's anti-aliasing rasteriser, which takes a
// shape's exact area in each pixel, then handed to the encoder row by row.
#include "png_stream.h"

#include <png.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <vector>

#include "page_file.h"
#include "platform/core/decimal_text.h"

namespace {

constexpr double kUnitsPerInch = 2540.0;  // the drawing's unit, a hundredth of a millimetre
constexpr std::int64_t kBandPixels = std::int64_t{1} << 20;
// The pixels an image may have at most: more cannot be drawn a band at a time (libpng's limit).
constexpr std::int64_t kWidestImage = PNG_USER_WIDTH_MAX;

// A recorded item ready to paint, with the device rows it touches.
struct Shape {
    const DrawnItem* item;
    QPainterPath path;  // a path's outline; empty for text
    double top;
    double bottom;
};

QColor ColourOf(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb));
}

QPainterPath PathOf(const DrawnPath& drawn) {
    QPainterPath path;
    for (const PathStep& step : drawn.steps) {
        const auto at = [&step](int i) { return QPointF(step.points[i].x, step.points[i].y); };
        switch (step.kind) {
            case PathStep::Kind::MoveTo:
                path.moveTo(at(0));
                break;
            case PathStep::Kind::LineTo:
                path.lineTo(at(0));
                break;
            case PathStep::Kind::CurveTo:
                path.cubicTo(at(0), at(1), at(2));
                break;
        }
    }
    return path;
}

// Every item with the rows it can reach, with room for its pen and a pixel to spare.
std::vector<Shape> ShapesOf(const PageDrawing& drawing, double scale) {
    std::vector<Shape> shapes;
    for (const DrawnItem& item : drawing.items) {
        if (const DrawnPath* drawn = std::get_if<DrawnPath>(&item)) {
            QPainterPath path = PathOf(*drawn);
            const QRectF box = path.boundingRect();
            const double pen = drawn->penWidth / 2.0 * scale + 1;
            shapes.push_back(
                {&item, std::move(path), box.top() * scale - pen, box.bottom() * scale + pen});
        } else {
            const DrawnText& text = std::get<DrawnText>(item);
            shapes.push_back({&item, QPainterPath(), text.at.y * scale - 1,
                              (text.at.y + 2.0 * text.size) * scale + 1});
        }
    }
    return shapes;
}

void Paint(QPainter& painter, const Shape& shape) {
    if (const DrawnPath* drawn = std::get_if<DrawnPath>(shape.item)) {
        if (drawn->filled) {
            painter.fillPath(shape.path, ColourOf(drawn->colour));
            return;
        }
        // Width 0 is the thinnest line: one pixel.
        QPen pen(ColourOf(drawn->colour), drawn->penWidth, Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
        painter.strokePath(shape.path, pen);
        return;
    }
    const DrawnText& text = std::get<DrawnText>(*shape.item);
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(std::max(1, text.size));
    painter.setFont(font);
    painter.setPen(ColourOf(text.colour));
    painter.drawText(QRectF(text.at.x, text.at.y, 1e6, 2.0 * text.size),
                     Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text.text));
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// libpng reports its errors by a long jump: each step that can fail is a function of its own
// with no object that needs destroying, so the jump skips nothing.
bool Start(png_structp png, png_infop info, std::string* out, png_uint_32 width, png_uint_32 height,
           png_uint_32 dotsPerMetre) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The physical resolution goes into the file, so the image prints at the sheet's size.
    png_set_pHYs(png, info, dotsPerMetre, dotsPerMetre, PNG_RESOLUTION_METER);
    // A row like the one above it, as most of a ruled page is, filters to zeros.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    return true;
}

bool Row(png_structp png, const uchar* row) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_write_row(png, row);
    return true;
}

bool Finish(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_write_end(png, info);
    return true;
}

class PngWriter {
  public:
    PngWriter() : Png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)) {
        if (Png != nullptr) {
            Info = png_create_info_struct(Png);
        }
    }
    ~PngWriter() { png_destroy_write_struct(&Png, &Info); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp Png = nullptr;
    png_infop Info = nullptr;
};

}  // namespace

std::optional<std::string> WritePngImage(const PageSheet& sheet, const PageDrawing& drawing,
                                         int dotsPerInch, std::string& out) {
    const std::int64_t width = std::max<std::int64_t>(1, PngPixels(sheet.width, dotsPerInch));
    const std::int64_t height = std::max<std::int64_t>(1, PngPixels(sheet.height, dotsPerInch));
    if (width > kWidestImage || height > kWidestImage) {
        return "an image of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels is too large to make";
    }
    const int bandRows = static_cast<int>(std::clamp<std::int64_t>(kBandPixels / width, 1, height));
    QImage band(static_cast<int>(width), bandRows, QImage::Format_Grayscale8);
    PngWriter writer;
    if (band.isNull() || writer.Info == nullptr) {
        return "there is not memory enough to draw the image";
    }
    const auto dotsPerMetre =
        static_cast<png_uint_32>(ScaleRounded(dotsPerInch, 1000000, kMicrometresPerInch));
    if (!Start(writer.Png, writer.Info, &out, static_cast<png_uint_32>(width),
               static_cast<png_uint_32>(height), dotsPerMetre)) {
        return "the PNG encoder could not start";
    }
    // Letters come from the system's fonts, which only a program with the Gui application object
    // can reach: without it a text is refused, not a crash.
    const bool text = std::any_of(drawing.items.begin(), drawing.items.end(), [](const auto& item) {
        return std::holds_alternative<DrawnText>(item);
    });
    if (text && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return "this program cannot draw text into an image";
    }
    const double scale = dotsPerInch / kUnitsPerInch;
    const std::vector<Shape> shapes = ShapesOf(drawing, scale);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = static_cast<int>(std::min<std::int64_t>(bandRows, height - top));
        band.fill(Qt::white);
        {
            QPainter painter(&band);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(QTransform(scale, 0, 0, scale, 0, -top));
            for (const Shape& shape : shapes) {
                if (shape.bottom >= top && shape.top <= top + rows) {
                    Paint(painter, shape);
                }
            }
        }
        for (int row = 0; row < rows; ++row) {
            if (!Row(writer.Png, band.constScanLine(row))) {
                return "the PNG encoder failed";
            }
        }
    }
    if (!Finish(writer.Png, writer.Info)) {
        return "the PNG encoder could not finish the image";
    }
    return std::nullopt;
}

std::int64_t PngPixels(std::int32_t length, int dotsPerInch) {
    return ScaleRounded(length, dotsPerInch, kMicrometresPerInch);
}
