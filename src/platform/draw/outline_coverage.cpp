// The signed area of each line, added to the pixels it crosses row by row; a row's running sum
// from the left is then the winding of each pixel weighted by the part of it that is covered.
#include "outline_coverage_p.h"

#include <algorithm>
#include <cmath>

namespace {

// The most a flattened curve strays from the curve, in pixels: a pixel along its edge then
// loses or gains at most about a level of grey (1/255).
constexpr double kFlatness = 0.004;
constexpr int kMostCurvePieces = 1024;

// The even-odd rule on a summed winding: whole turns cancel, and half a turn either side of one
// covers as much as half a turn.
double EvenOdd(double winding) {
    const double turns = std::fmod(std::fabs(winding), 2.0);
    return std::min(1.0, turns > 1.0 ? 2.0 - turns : turns);
}

}  // namespace

// The edge cut where it crosses x = `left` and x = `right`, each piece outside moved onto the
// line it lies beyond: left of the image a piece still turns every pixel of its rows that lies
// to its right, as an upright edge at the image's left does; right of it, nothing is seen.
int OutlineCoverage::WithinColumns(const Edge& edge, double left, double right,
                                   std::array<Edge, 3>& pieces) {
    // Where along the edge it crosses each line, in order: at most two cuts between its ends.
    std::array<double, 4> cuts{0.0, 1.0, 1.0, 1.0};
    int count = 1;
    const double dx = edge.x1 - edge.x0;
    if (dx != 0) {
        double first = (left - edge.x0) / dx;
        double second = (right - edge.x0) / dx;
        if (first > second) {
            std::swap(first, second);
        }
        for (const double t : {first, second}) {
            if (t > 0 && t < 1) {
                cuts[static_cast<std::size_t>(count++)] = t;
            }
        }
    }
    cuts[static_cast<std::size_t>(count++)] = 1.0;
    const auto at = [&](double t) {
        return std::array<double, 2>{edge.x0 + dx * t, edge.y0 + (edge.y1 - edge.y0) * t};
    };
    for (int i = 0; i + 1 < count; ++i) {
        auto [x0, y0] = at(cuts[static_cast<std::size_t>(i)]);
        auto [x1, y1] = at(cuts[static_cast<std::size_t>(i) + 1]);
        const double middle = 0.5 * (x0 + x1);
        if (middle < left || middle > right) {
            x0 = x1 = middle < left ? left : right;
        }
        pieces[static_cast<std::size_t>(i)] = {std::clamp(x0, left, right), y0,
                                               std::clamp(x1, left, right), y1};
    }
    return count - 1;
}

void OutlineCoverage::MoveTo(double x, double y) {
    CloseFigure();
    StartX = AtX = x;
    StartY = AtY = y;
    Open = true;
}

void OutlineCoverage::LineTo(double x, double y) {
    Edges.push_back({AtX, AtY, x, y});
    AtX = x;
    AtY = y;
}

void OutlineCoverage::CubicTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Pieces of equal steps of the curve's parameter, as many as keep each within the flatness
    // of the curve: the stray of n pieces is at most 3/4 of the larger second difference / n².
    const double bend = std::max(std::hypot(AtX - 2 * x1 + x2, AtY - 2 * y1 + y2),
                                 std::hypot(x1 - 2 * x2 + x3, y1 - 2 * y2 + y3));
    const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * bend / kFlatness))),
                                  1, kMostCurvePieces);
    const double x0 = AtX;
    const double y0 = AtY;
    for (int piece = 1; piece <= pieces; ++piece) {
        const double t = static_cast<double>(piece) / pieces;
        const double u = 1 - t;
        const double a = u * u * u;
        const double b = 3 * u * u * t;
        const double c = 3 * u * t * t;
        const double d = t * t * t;
        LineTo(a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3);
    }
}

void OutlineCoverage::CloseFigure() {
    if (Open && (AtX != StartX || AtY != StartY)) {
        LineTo(StartX, StartY);
    }
    Open = false;
}

void OutlineCoverage::Blend(std::uint8_t* pixels, std::ptrdiff_t stride, int width, int rows,
                            int channels, const std::array<int, 3>& ink) {
    CloseFigure();
    if (Edges.empty() || width <= 0 || rows <= 0) {
        Edges.clear();
        return;
    }
    double left = Edges.front().x0;
    double right = left;
    double top = Edges.front().y0;
    double bottom = top;
    for (const Edge& edge : Edges) {
        left = std::min({left, edge.x0, edge.x1});
        right = std::max({right, edge.x0, edge.x1});
        top = std::min({top, edge.y0, edge.y1});
        bottom = std::max({bottom, edge.y0, edge.y1});
    }
    // The rows of the band the outline reaches, and the columns of the image it reaches, with
    // one to spare either side: what lies left or right of the image is cut off at its edge.
    const int firstRow = static_cast<int>(std::clamp(std::floor(top), 0.0, double(rows)));
    const int endRow = static_cast<int>(std::clamp(std::ceil(bottom), 0.0, double(rows)));
    const double clipLeft = std::clamp(std::floor(left), 0.0, double(width));
    const double clipRight = std::clamp(std::ceil(right), 0.0, double(width));
    if (firstRow >= endRow || clipLeft >= clipRight) {
        Edges.clear();
        return;
    }
    const double origin = clipLeft - 1;
    const auto columns = static_cast<std::size_t>(clipRight - origin) + 2;
    Area.assign(columns * static_cast<std::size_t>(endRow - firstRow), 0.0F);
    for (const Edge& edge : Edges) {
        std::array<Edge, 3> pieces;
        const int count = WithinColumns(edge, clipLeft, clipRight, pieces);
        for (int piece = 0; piece < count; ++piece) {
            Accumulate(pieces[static_cast<std::size_t>(piece)], origin, firstRow, endRow, columns);
        }
    }
    Edges.clear();
    for (int row = firstRow; row < endRow; ++row) {
        const float* area = Area.data() + columns * static_cast<std::size_t>(row - firstRow);
        std::uint8_t* line = pixels + stride * row;
        double winding = 0;
        for (std::size_t column = 0; column < columns; ++column) {
            winding += area[column];
            const double x = origin + static_cast<double>(column);
            const double covered = EvenOdd(winding);
            if (covered <= 0 || x < 0 || x >= width) {
                continue;
            }
            std::uint8_t* pixel = line + static_cast<std::ptrdiff_t>(x) * channels;
            for (int channel = 0; channel < channels; ++channel) {
                const double over =
                    pixel[channel] +
                    (ink[static_cast<std::size_t>(channel)] - pixel[channel]) * covered;
                pixel[channel] = static_cast<std::uint8_t>(std::lround(over));
            }
        }
    }
}

// Adds the edge's signed area to the cells of the rows from `top` to `bottom` (band rows), in
// columns counted from `left`: within each row the edge is a straight piece from x to xNext,
// whose area to its right falls in the cells it crosses, the rest carried by the running sum.
void OutlineCoverage::Accumulate(const Edge& edge, double left, int top, int bottom,
                                 std::size_t columns) {
    if (edge.y0 == edge.y1) {
        return;
    }
    const double direction = edge.y0 < edge.y1 ? 1.0 : -1.0;
    double x0 = edge.x0 - left;
    double y0 = edge.y0;
    double x1 = edge.x1 - left;
    double y1 = edge.y1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const double slope = (x1 - x0) / (y1 - y0);
    if (y0 < top) {
        x0 += (top - y0) * slope;
        y0 = top;
    }
    y1 = std::min(y1, static_cast<double>(bottom));
    if (y0 >= y1) {
        return;
    }
    double x = x0;
    for (int row = static_cast<int>(std::floor(y0)); row < bottom && row < y1; ++row) {
        float* cells = Area.data() + columns * static_cast<std::size_t>(row - top);
        const double dy = std::min(row + 1.0, y1) - std::max(static_cast<double>(row), y0);
        const double xNext = x + slope * dy;
        const double d = dy * direction;
        const double from = std::min(x, xNext);
        const double to = std::max(x, xNext);
        const double fromFloor = std::floor(from);
        const auto first = static_cast<std::size_t>(fromFloor);
        const auto last = static_cast<std::size_t>(std::ceil(to));
        if (last <= first + 1) {
            // Within one cell: its part right of the piece's middle, the rest to the next cell.
            const double middle = 0.5 * (x + xNext) - fromFloor;
            cells[first] += static_cast<float>(d - d * middle);
            cells[first + 1] += static_cast<float>(d * middle);
        } else {
            // Across cells: each takes the trapezoid of the piece over it.
            const double step = 1 / (to - from);
            const double fromPart = from - fromFloor;
            const double firstArea = 0.5 * step * (1 - fromPart) * (1 - fromPart);
            const double toPart = to - static_cast<double>(last) + 1;
            const double lastArea = 0.5 * step * toPart * toPart;
            cells[first] += static_cast<float>(d * firstArea);
            if (last == first + 2) {
                cells[first + 1] += static_cast<float>(d * (1 - firstArea - lastArea));
            } else {
                const double secondArea = step * (1.5 - fromPart);
                cells[first + 1] += static_cast<float>(d * (secondArea - firstArea));
                for (std::size_t cell = first + 2; cell + 1 < last; ++cell) {
                    cells[cell] += static_cast<float>(d * step);
                }
                const double beforeLast = secondArea + static_cast<double>(last - first - 3) * step;
                cells[last - 1] += static_cast<float>(d * (1 - beforeLast - lastArea));
            }
            cells[last] += static_cast<float>(d * lastArea);
        }
        x = xNext;
    }
}
