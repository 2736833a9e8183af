// A filled outline's exact coverage of each pixel of a band of rows, by the even-odd rule the
// painter fills a path with: the figures are cut into lines, each line adds the signed area it
// bounds to the pixels it crosses, and each row is summed from the left. It runs on the thread
// that asks: the painter hands the spans of a clef or a letter to a pool of threads, whose
// hand-overs cost more than the few thousand pixels themselves. A pixel in which figures overlap
// with three or more windings (an edge of one crossing an edge of another inside it) takes the
// rule on its average winding, as an area rasteriser does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class OutlineCoverage {
  public:
    // Points in pixels of the band, whose top row is y = 0; each figure starts with MoveTo and
    // is closed by the next MoveTo or by Blend.
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CubicTo(double x1, double y1, double x2, double y2, double x3, double y3);

    // Blends `ink` (one value per channel) over the band's pixels by the area covered: `rows`
    // rows of `width` pixels of `channels` bytes each, `stride` bytes from one row to the next.
    void Blend(std::uint8_t* pixels, std::ptrdiff_t stride, int width, int rows, int channels,
               const std::array<int, 3>& ink);

  private:
    struct Edge {
        double x0;
        double y0;
        double x1;
        double y1;
    };
    void CloseFigure();
    static int WithinColumns(const Edge& edge, double left, double right,
                             std::array<Edge, 3>& pieces);
    void Accumulate(const Edge& edge, double left, int top, int bottom, std::size_t columns);

    std::vector<Edge> Edges;
    double StartX = 0;
    double StartY = 0;
    double AtX = 0;
    double AtY = 0;
    bool Open = false;
    std::vector<float> Area;  // one row after another, a column to spare at the right
};
