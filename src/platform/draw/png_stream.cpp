// PNG on libpng: each band of rows takes the level and upright lines as merged rectangles of
// exact coverage and the filled outlines (clefs, braces, letters) by their exact coverage too,
// then the painter draws the rest with Qt's anti-aliasing rasteriser, which takes a shape's exact
// area in each pixel; the band goes to the encoder row by row.
#include "png_stream_p.h"

#include "png_image_data_p.h"

#include <png.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

#include "outline_coverage_p.h"
#include "page_file.h"
#include "platform/core/decimal_text_p.h"
#include "platform/core/types.h"
#include "rectangle_coverage_p.h"

namespace {

constexpr std::int64_t kBandPixels = std::int64_t{1} << 20;
// The pixels an image may have at most: more cannot be drawn a band at a time (libpng's limit).
constexpr std::int64_t kWidestImage = PNG_USER_WIDTH_MAX;

// A recorded item to paint with the painter, with the device rows it can reach. Its outline is
// made anew for each band it reaches and let go after it, so memory does not grow with the marks.
struct Shape {
    const DrawnItem* item;
    double top;
    double bottom;
};

QColor ColourOf(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb));
}

std::uint32_t ColourOfItem(const DrawnItem& item) {
    const DrawnPath* path = std::get_if<DrawnPath>(&item);
    return path != nullptr ? path->colour : std::get<DrawnText>(item).colour;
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

// The rows a path can reach: its points, control points included, bound its curves.
Shape ShapeOf(const DrawnItem& item, const DrawnPath& drawn, double scale) {
    double top = 0;
    double bottom = 0;
    bool first = true;
    for (const PathStep& step : drawn.steps) {
        const int points = step.kind == PathStep::Kind::CurveTo ? 3 : 1;
        for (int i = 0; i < points; ++i) {
            const double y = step.points[i].y;
            top = first ? y : std::min(top, y);
            bottom = first ? y : std::max(bottom, y);
            first = false;
        }
    }
    const double pen = drawn.penWidth / 2.0 * scale + 1;
    return {&item, top * scale - pen, bottom * scale + pen};
}

// A stroked path of level and upright lines, each a figure of its own, in device pixels: its
// lines as rectangles, with flat ends; nothing when the path is anything else.
std::optional<std::vector<std::array<double, 4>>> RectanglesOf(const DrawnPath& drawn,
                                                               double scale) {
    if (drawn.filled || drawn.steps.size() % 2 != 0) {
        return std::nullopt;
    }
    // Width 0 is the thinnest line: one pixel.
    const double half = drawn.penWidth > 0 ? drawn.penWidth * scale / 2.0 : 0.5;
    std::vector<std::array<double, 4>> rectangles;
    for (std::size_t i = 0; i < drawn.steps.size(); i += 2) {
        const PathStep& move = drawn.steps[i];
        const PathStep& line = drawn.steps[i + 1];
        if (move.kind != PathStep::Kind::MoveTo || line.kind != PathStep::Kind::LineTo) {
            return std::nullopt;
        }
        const PagePoint from = move.points[0];
        const PagePoint to = line.points[0];
        const double left = std::min(from.x, to.x) * scale;
        const double right = std::max(from.x, to.x) * scale;
        const double top = std::min(from.y, to.y) * scale;
        const double bottom = std::max(from.y, to.y) * scale;
        if (from.y == to.y && from.x != to.x) {
            rectangles.push_back({left, top - half, right, bottom + half});
        } else if (from.x == to.x && from.y != to.y) {
            rectangles.push_back({left - half, top, right + half, bottom});
        } else if (from != to) {
            return std::nullopt;
        }
    }
    return rectangles;
}

// Every item in one colour, as the staves are: only then may the lines be drawn out of order.
bool OneColour(const PageDrawing& drawing) {
    return std::all_of(drawing.items.begin(), drawing.items.end(), [&](const DrawnItem& item) {
        return ColourOfItem(item) == ColourOfItem(drawing.items.front());
    });
}

// The ink of `rgb` in each of `channels` (1 grey, 3 RGB).
std::array<int, 3> InkOf(std::uint32_t rgb, int channels) {
    return channels == 1 ? std::array<int, 3>{qGray(static_cast<QRgb>(rgb)), 0, 0}
                         : std::array<int, 3>{qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

// A row's coverage in `ink` over white: a pixel covered by a part takes that part of the ink,
// rounded to the nearest level, in each of its `channels` (1 grey, 3 RGB).
void PaintCoverage(const std::vector<double>& coverage, std::uint32_t ink, int channels,
                   uchar* row) {
    const std::array<int, 3> inks = InkOf(ink, channels);
    const std::size_t width = coverage.size();
    std::fill(row, row + width * static_cast<std::size_t>(channels), uchar{255});
    for (std::size_t x = 0; x < width; ++x) {
        if (coverage[x] > 0) {
            for (int channel = 0; channel < channels; ++channel) {
                row[x * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] =
                    static_cast<uchar>(std::lround(255.0 - (255.0 - inks[channel]) * coverage[x]));
            }
        }
    }
}

// The level and upright lines' rows over white. Most rows of a ruled page are the row above
// again, white or inside a line: a row no rectangle's top or bottom edge reaches within a pixel
// is covered all through by the same rectangles as the row above, so it is that row again,
// kept, where reckoning and painting every row was a fifth of the time of a page at 300 dpi.
class LineRows {
  public:
    LineRows(int width, int height, std::uint32_t ink, int channels)
        : Coverage(width, height),
          Changes(static_cast<std::size_t>(height), false),
          Ink(ink),
          Channels(channels),
          Painted(static_cast<std::size_t>(width) * static_cast<std::size_t>(channels)) {}

    void Add(double left, double top, double right, double bottom) {
        Coverage.Add(left, top, right, bottom);
        Mark(top);
        Mark(bottom);
    }
    void Merge() { Coverage.Merge(); }
    bool Empty() const { return Coverage.Empty(); }

    // The bytes of `row`, until the next row is asked for; rows are asked for one by one from
    // the top down.
    const uchar* Paint(int row) {
        if (row == 0 || Changes[static_cast<std::size_t>(row)]) {
            PaintCoverage(Coverage.Row(row), Ink, Channels, Painted.data());
        }
        return Painted.data();
    }
    std::size_t RowBytes() const { return Painted.size(); }

  private:
    // An edge at `y` changes the rows that cover a part of the pixel either side of it: the row
    // it falls in and the next, or only the row it starts when it falls between two.
    void Mark(double y) {
        const double row = std::floor(y);
        for (const double changed : {row, y == row ? row : row + 1}) {
            if (changed >= 0 && changed < static_cast<double>(Changes.size())) {
                Changes[static_cast<std::size_t>(changed)] = true;
            }
        }
    }

    RectangleCoverage Coverage;
    std::vector<bool> Changes;
    std::uint32_t Ink;
    int Channels;
    std::vector<uchar> Painted;
};

// The level and upright lines go to `rectangles`, when the drawing is in one colour; every
// other item is a shape for the painter, with room for its pen and a pixel to spare.
std::vector<Shape> ShapesOf(const PageDrawing& drawing, double scale, LineRows& rectangles) {
    const bool oneColour = OneColour(drawing);
    std::vector<Shape> shapes;
    for (const DrawnItem& item : drawing.items) {
        if (const DrawnPath* drawn = std::get_if<DrawnPath>(&item)) {
            if (const auto lines = oneColour ? RectanglesOf(*drawn, scale) : std::nullopt) {
                for (const auto& [left, top, right, bottom] : *lines) {
                    rectangles.Add(left, top, right, bottom);
                }
                continue;
            }
            shapes.push_back(ShapeOf(item, *drawn, scale));
        } else {
            const DrawnText& text = std::get<DrawnText>(item);
            shapes.push_back(
                {&item, text.at.y * scale - 1, (text.at.y + 2.0 * text.size) * scale + 1});
        }
    }
    rectangles.Merge();
    return shapes;
}

// The pixels of the band being drawn, for what is filled without the painter.
struct BandPixels {
    uchar* first;
    std::ptrdiff_t stride;
    int width;
    int rows;
    int channels;
    double scale;
    int top;  // the band's first row in the image
};

// A filled outline by its exact coverage, on this thread.
void Fill(const DrawnPath& drawn, const BandPixels& band, OutlineCoverage& coverage) {
    const auto x = [&](const PagePoint& point) { return point.x * band.scale; };
    const auto y = [&](const PagePoint& point) { return point.y * band.scale - band.top; };
    for (const PathStep& step : drawn.steps) {
        const auto& at = step.points;
        switch (step.kind) {
            case PathStep::Kind::MoveTo:
                coverage.MoveTo(x(at[0]), y(at[0]));
                break;
            case PathStep::Kind::LineTo:
                coverage.LineTo(x(at[0]), y(at[0]));
                break;
            case PathStep::Kind::CurveTo:
                coverage.CubicTo(x(at[0]), y(at[0]), x(at[1]), y(at[1]), x(at[2]), y(at[2]));
                break;
        }
    }
    coverage.Blend(band.first, band.stride, band.width, band.rows, band.channels,
                   InkOf(drawn.colour, band.channels));
}

void Paint(QPainter& painter, const Shape& shape, const BandPixels& band,
           OutlineCoverage& coverage) {
    if (const DrawnPath* drawn = std::get_if<DrawnPath>(shape.item)) {
        if (drawn->filled) {
            Fill(*drawn, band, coverage);
            return;
        }
        // Width 0 is the thinnest line: one pixel.
        QPen pen(ColourOf(drawn->colour), drawn->penWidth, Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
        painter.strokePath(PathOf(*drawn), pen);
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

// Black and grey pages stay 8-bit grey images, a third of the size of colour ones.
bool AllGrey(const PageDrawing& drawing) {
    return std::all_of(drawing.items.begin(), drawing.items.end(),
                       [](const DrawnItem& item) { return IsGreyColour(ColourOfItem(item)); });
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// libpng reports its errors by a long jump: each step that can fail is a function of its own
// with no object that needs destroying, so the jump skips nothing.
bool Start(png_structp png, png_infop info, std::string* out, png_uint_32 width, png_uint_32 height,
           png_uint_32 dotsPerMetre, int colourType) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The physical resolution goes into the file, so the image prints at the sheet's size.
    png_set_pHYs(png, info, dotsPerMetre, dotsPerMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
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
    const bool grey = AllGrey(drawing);
    QImage band(static_cast<int>(width), bandRows,
                grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    PngWriter writer;
    if (band.isNull() || writer.Info == nullptr) {
        return "there is not memory enough to draw the image";
    }
    const auto dotsPerMetre =
        static_cast<png_uint_32>(ScaleRounded(dotsPerInch, 1000000, kMicrometresPerInch));
    if (!Start(writer.Png, writer.Info, &out, static_cast<png_uint_32>(width),
               static_cast<png_uint_32>(height), dotsPerMetre,
               grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB)) {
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
    const double scale = dotsPerInch / static_cast<double>(kHimetricPerInch);
    const std::uint32_t ink = drawing.items.empty() ? 0 : ColourOfItem(drawing.items.front());
    LineRows lines(static_cast<int>(width), static_cast<int>(height), ink, grey ? 1 : 3);
    const std::vector<Shape> shapes = ShapesOf(drawing, scale, lines);
    // The encoder's memory is taken once the marks are sorted, not on top of their sorting.
    PngImageData data(writer.Png, static_cast<std::size_t>(width) * (grey ? 1 : 3), grey);
    OutlineCoverage coverage;
    for (int top = 0; top < height; top += bandRows) {
        const int rows = static_cast<int>(std::min<std::int64_t>(bandRows, height - top));
        const auto reaches = [&](const Shape& shape) {
            return shape.bottom >= top && shape.top <= top + rows;
        };
        const bool marked = std::any_of(shapes.begin(), shapes.end(), reaches);
        if (!marked && !lines.Empty()) {
            // Rows no mark reaches go to the encoder as the lines paint them.
            for (int row = 0; row < rows; ++row) {
                if (!data.Add(lines.Paint(top + row))) {
                    return "the PNG encoder failed";
                }
            }
            continue;
        }
        if (lines.Empty()) {
            band.fill(Qt::white);
        } else {
            for (int row = 0; row < rows; ++row) {
                std::memcpy(band.scanLine(row), lines.Paint(top + row), lines.RowBytes());
            }
        }
        if (marked) {
            // Taken before the painter holds the image, which then writes to the same pixels.
            const BandPixels pixels{band.bits(), band.bytesPerLine(), static_cast<int>(width),
                                    rows,        grey ? 1 : 3,        scale,
                                    top};
            QPainter painter(&band);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(QTransform(scale, 0, 0, scale, 0, -top));
            for (const Shape& shape : shapes) {
                if (reaches(shape)) {
                    Paint(painter, shape, pixels, coverage);
                }
            }
        }
        for (int row = 0; row < rows; ++row) {
            if (!data.Add(band.constScanLine(row))) {
                return "the PNG encoder failed";
            }
        }
    }
    if (!data.Finish()) {
        return "the PNG encoder could not finish the image";
    }
    return std::nullopt;
}
