// The PNG's level and upright lines, read back pixel by pixel: every pixel must be the grey level
// nearest to the part of it that the lines cover together, reckoned here on its own by cutting
// each pixel along every edge that crosses it and testing each piece against every line.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/draw/png_stream_p.h"

namespace {

// At 254 dots per inch a pixel is 10 drawing units (0.1 mm).
constexpr int kDpi = 254;
constexpr double kPixelsPerUnit = 0.1;

struct Line {
    PagePoint from;
    PagePoint to;
    std::int32_t pen;  // 0: the thinnest line, one pixel
};

struct Box {
    double left, top, right, bottom;  // in pixels
};

// A line's rectangle with flat ends, in pixels.
Box BoxOf(const Line& line) {
    const double half = line.pen > 0 ? line.pen * kPixelsPerUnit / 2 : 0.5;
    const double x0 = std::min(line.from.x, line.to.x) * kPixelsPerUnit;
    const double x1 = std::max(line.from.x, line.to.x) * kPixelsPerUnit;
    const double y0 = std::min(line.from.y, line.to.y) * kPixelsPerUnit;
    const double y1 = std::max(line.from.y, line.to.y) * kPixelsPerUnit;
    if (line.from.y == line.to.y) {
        return {x0, y0 - half, x1, y1 + half};
    }
    return {x0 - half, y0, x1 + half, y1};
}

// The area of pixel (x, y) inside at least one box: the pixel cut along every edge inside it,
// each piece in or out by its centre.
double CoveredArea(const std::vector<Box>& boxes, int x, int y) {
    std::vector<double> xs{double(x), x + 1.0};
    std::vector<double> ys{double(y), y + 1.0};
    for (const Box& box : boxes) {
        for (double edge : {box.left, box.right}) {
            if (edge > x && edge < x + 1) {
                xs.push_back(edge);
            }
        }
        for (double edge : {box.top, box.bottom}) {
            if (edge > y && edge < y + 1) {
                ys.push_back(edge);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    double area = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const double cx = (xs[i] + xs[i + 1]) / 2;
            const double cy = (ys[j] + ys[j + 1]) / 2;
            const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const Box& box) {
                return cx > box.left && cx < box.right && cy > box.top && cy < box.bottom;
            });
            area += inside ? (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]) : 0;
        }
    }
    return area;
}

QImage PngOf(const std::vector<Line>& lines, int widthPixels, int heightPixels) {
    PageDrawing drawing;
    for (const Line& line : lines) {
        DrawnPath path;
        path.penWidth = line.pen;
        path.steps = {{PathStep::Kind::MoveTo, {{line.from}}},
                      {PathStep::Kind::LineTo, {{line.to}}}};
        drawing.items.push_back(path);
    }
    const PageSheet sheet{widthPixels * 100, heightPixels * 100, "lines", "tests"};
    std::string png;
    EXPECT_EQ(WritePngImage(sheet, drawing, kDpi, png), std::nullopt);
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()),
                       "PNG");
    return image;
}

struct CoverageCase {
    const char* what;
    int width;
    int height;
    std::vector<Line> lines;
    // The rows and columns read pixel by pixel (a wide image is read in a window of it).
    int left, top, right, bottom;
};

std::vector<CoverageCase> Cases() {
    return {
        {"a 0.15 mm line a third into a pixel",
         60,
         40,
         {{{53, 203}, {547, 203}, 15}},
         0,
         0,
         60,
         40},
        {"lines whose edges lie on the pixel edges",
         40,
         40,
         {{{100, 100}, {300, 100}, 20}, {{200, 250}, {200, 350}, 40}},
         0,
         0,
         40,
         40},
        {"a line 5.55 mm wide, a stave's lines inside it and a bar across",
         80,
         120,
         {{{0, 600}, {800, 600}, 555},
          {{104, 347}, {696, 347}, 15},
          {{104, 351}, {696, 351}, 15},
          {{333, 150}, {333, 1100}, 19}},
         0,
         0,
         80,
         120},
        {"lines running past the page's edges",
         50,
         50,
         {{{-300, 4}, {900, 4}, 30}, {{497, -100}, {497, 900}, 25}, {{120, 498}, {380, 498}, 15}},
         0,
         0,
         50,
         50},
        {"hairlines of the thinnest pen",
         40,
         40,
         {{{20, 155}, {370, 155}, 0}, {{263, 0}, {263, 400}, 0}},
         0,
         0,
         40,
         40},
        // 20000 pixels wide: a band is 52 rows, so rows 51 and 52 lie in two bands.
        {"lines across the boundaries of the bands",
         20000,
         160,
         {{{10, 518}, {199990, 518}, 8},
          {{10, 1040}, {199990, 1040}, 3},
          {{1234, 100}, {1234, 1500}, 27},
          {{150000, 300}, {150000, 1500}, 1200}},
         14400,
         0,
         15700,
         160},
        {"two hundred overlapping wide lines, merged, not darkened twice", 60, 60,
         [] {
             std::vector<Line> lines;
             for (int i = 0; i < 200; ++i) {
                 lines.push_back({{37, 103 + i}, {563, 103 + i}, 201});
             }
             return lines;
         }(),
         0, 0, 60, 60},
    };
}

TEST(PngLineCoverageTest, EveryPixelIsTheLevelNearestToTheLinesCoverage) {
    for (const CoverageCase& test : Cases()) {
        SCOPED_TRACE(test.what);
        const QImage image = PngOf(test.lines, test.width, test.height);
        ASSERT_EQ(image.width(), test.width);
        ASSERT_EQ(image.height(), test.height);
        std::vector<Box> boxes;
        for (const Line& line : test.lines) {
            boxes.push_back(BoxOf(line));
        }
        int wrong = 0;
        double covered = 0;
        for (int y = test.top; y < test.bottom; ++y) {
            for (int x = test.left; x < test.right; ++x) {
                const double area = CoveredArea(boxes, x, y);
                covered += area;
                const double exact = 255.0 * (1.0 - area);
                const int grey = qGray(image.pixel(x, y));
                if (std::abs(grey - exact) > 0.5 + 1e-6 && ++wrong <= 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << grey << ", the line"
                                  << " covers " << area;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(covered, 1.0) << "the lines are in the window read";
    }
}

// Of a line with flat ends that runs from one pixel's middle to another's, the end pixels are
// half covered and nothing lies beyond them.
TEST(PngLineCoverageTest, FlatEndsStopAtTheLinesEnds) {
    const QImage image = PngOf({{{105, 100}, {295, 100}, 20}}, 40, 20);
    ASSERT_FALSE(image.isNull());
    for (const int y : {9, 10}) {
        EXPECT_EQ(qGray(image.pixel(9, y)), 255);
        EXPECT_NEAR(qGray(image.pixel(10, y)), 127.5, 0.5);
        EXPECT_EQ(qGray(image.pixel(20, y)), 0);
        EXPECT_NEAR(qGray(image.pixel(29, y)), 127.5, 0.5);
        EXPECT_EQ(qGray(image.pixel(30, y)), 255);
    }
    EXPECT_EQ(qGray(image.pixel(20, 8)), 255);
    EXPECT_EQ(qGray(image.pixel(20, 11)), 255);
}

}  // namespace
