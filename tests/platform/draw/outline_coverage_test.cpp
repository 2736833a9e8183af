// A filled outline's coverage, pixel by pixel, against the same outline reckoned here on its own:
// each pixel sampled at 128 by 128 points, each point inside or not by the even-odd rule.
#include "platform/draw/outline_coverage_p.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 8;  // the band: 8 by 8 pixels
constexpr int kSamples = 128;

struct Point {
    double x;
    double y;
};
using Figure = std::vector<Point>;

// Whether (x, y) lies inside the figures by the even-odd rule: a ray to the right crosses their
// edges an odd number of times.
bool Inside(const std::vector<Figure>& figures, double x, double y) {
    bool inside = false;
    for (const Figure& figure : figures) {
        for (std::size_t i = 0, j = figure.size() - 1; i < figure.size(); j = i++) {
            const Point& a = figure[i];
            const Point& b = figure[j];
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// The grey of each pixel, black ink over white, as the samples find it.
std::vector<int> Sampled(const std::vector<Figure>& figures) {
    std::vector<int> grey;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            int in = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    in += Inside(figures, column + (sx + 0.5) / kSamples,
                                 row + (sy + 0.5) / kSamples);
                }
            }
            grey.push_back(static_cast<int>(
                std::lround(255.0 * (1.0 - in / static_cast<double>(kSamples * kSamples)))));
        }
    }
    return grey;
}

// The figures filled by OutlineCoverage on a white band; `closed` repeats each first point.
std::vector<int> Filled(const std::vector<Figure>& figures, bool closed) {
    std::vector<std::uint8_t> band(kSide * kSide, 255);
    OutlineCoverage coverage;
    for (const Figure& figure : figures) {
        coverage.MoveTo(figure.front().x, figure.front().y);
        for (std::size_t i = 1; i < figure.size(); ++i) {
            coverage.LineTo(figure[i].x, figure[i].y);
        }
        if (closed) {
            coverage.LineTo(figure.front().x, figure.front().y);
        }
    }
    coverage.Blend(band.data(), kSide, kSide, kSide, 1, {0, 0, 0});
    return {band.begin(), band.end()};
}

Figure Rectangle(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

TEST(OutlineCoverage, EachPixelTakesTheAreaItCovers) {
    const struct {
        const char* name;
        std::vector<Figure> figures;
        bool closed;
    } rows[] = {
        {"a rectangle off the pixel grid", {Rectangle(1.25, 1.5, 5.75, 4.5)}, true},
        {"a triangle with slanting edges", {{{0.5, 0.5}, {7.5, 1.5}, {2, 7}}}, true},
        {"a figure left open, closed by the fill", {{{0.5, 0.5}, {7.5, 1.5}, {2, 7}}}, false},
        {"an edge across the band within one row", {{{0, 2.5}, {7.9, 2.6}, {7.9, 3.9}}}, true},
        {"a sliver narrower than a pixel", {Rectangle(1.1, 1, 1.4, 6.3)}, true},
        {"a ring: a square inside a square, turning the same way",
         {Rectangle(0.5, 0.5, 7.5, 7.5), Rectangle(2.25, 2.25, 5.75, 5.75)},
         true},
        // The second square's edges on pixel edges, so no pixel holds three windings.
        {"two squares over each other: the overlap is a hole",
         {Rectangle(0.5, 0.5, 4.5, 4.5), Rectangle(2, 2, 6, 6)},
         true},
        {"reaching above, left of and below the band",
         {{{-2, -1.5}, {3.5, -1.5}, {5.25, 10}, {-3, 9}}},
         true},
        {"wholly right of the band", {Rectangle(9, 1, 12, 5)}, true},
        {"slanting out of the band on the right and back",
         {{{2.5, 0.5}, {11, 3.5}, {3, 7.5}}},
         true},
        {"slanting in from far left of the band", {{{-40, 0.25}, {6.5, 7.75}, {-40, 7.75}}}, true},
        // Far off the image: cut at its edge, not drawn into memory of that size.
        {"reaching a billion pixels left and right",
         {{{-1e9, 1.5}, {1e9, 2.5}, {1e9, 6.5}, {-1e9, 5.5}}},
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<int> expected = Sampled(row.figures);
        const std::vector<int> filled = Filled(row.figures, row.closed);
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
            // A level for rounding, and the samples' own: each row of them may count one point
            // more or less where an edge crosses it, at most 1/128 of the pixel (2 levels), far
            // less on average.
            EXPECT_NEAR(filled[pixel], expected[pixel], 2)
                << "pixel " << pixel % kSide << ", " << pixel / kSide;
        }
    }
}

// A circle of four curves covers its area: within the curves' own stray from a circle (0.03%)
// and the flattening's (0.1%); five pieces to a quarter, a flatness of 0.05 pixel, lost 1.6%.
TEST(OutlineCoverage, CurvesAreFilledToTheirArea) {
    const double radius = 3.5;
    const double handle = radius * 0.5522847498;  // the four-curve circle's control arm
    const double cx = 4;
    const double cy = 4;
    std::vector<std::uint8_t> band(kSide * kSide, 255);
    OutlineCoverage coverage;
    coverage.MoveTo(cx + radius, cy);
    coverage.CubicTo(cx + radius, cy + handle, cx + handle, cy + radius, cx, cy + radius);
    coverage.CubicTo(cx - handle, cy + radius, cx - radius, cy + handle, cx - radius, cy);
    coverage.CubicTo(cx - radius, cy - handle, cx - handle, cy - radius, cx, cy - radius);
    coverage.CubicTo(cx + handle, cy - radius, cx + radius, cy - handle, cx + radius, cy);
    coverage.Blend(band.data(), kSide, kSide, kSide, 1, {0, 0, 0});
    double ink = 0;
    for (const std::uint8_t grey : band) {
        ink += (255 - grey) / 255.0;
    }
    EXPECT_NEAR(ink, M_PI * radius * radius, 0.002 * M_PI * radius * radius);
    EXPECT_EQ(band[4 * kSide + 4], 0);  // the middle, covered
    EXPECT_EQ(band[0], 255);            // a corner, outside
}

// Colour is blended in each channel over what the band holds, by the part covered.
TEST(OutlineCoverage, ColourBlendsOverThePixelsThere) {
    std::vector<std::uint8_t> band(kSide * kSide * 3, 200);
    OutlineCoverage coverage;
    // Column 1 wholly, column 2 half, in row 0 only.
    coverage.MoveTo(1, 0);
    coverage.LineTo(2.5, 0);
    coverage.LineTo(2.5, 1);
    coverage.LineTo(1, 1);
    coverage.Blend(band.data(), kSide * 3, kSide, kSide, 3, {255, 0, 100});
    const auto pixel = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * kSide + x) * 3;
        return std::array<int, 3>{band[at], band[at + 1], band[at + 2]};
    };
    EXPECT_EQ(pixel(0, 0), (std::array<int, 3>{200, 200, 200}));
    EXPECT_EQ(pixel(1, 0), (std::array<int, 3>{255, 0, 100}));
    EXPECT_EQ(pixel(2, 0), (std::array<int, 3>{228, 100, 150}));  // 200 + (ink - 200) / 2
    EXPECT_EQ(pixel(1, 1), (std::array<int, 3>{200, 200, 200}));
}

}  // namespace
