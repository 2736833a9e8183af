// The level and upright lines of an image as rectangles in device pixels, merged where they
// overlap, and their exact coverage of each pixel row: the area of the pixel that their union
// covers. The cost of a row is its pixels and the rectangles that reach it, not their width.
#pragma once

#include <cstddef>
#include <vector>

class RectangleCoverage {
  public:
    // The image's width in pixels; rectangles are clipped to it and to rows 0 to `height`.
    RectangleCoverage(int width, int height);

    // A rectangle in device pixels; an empty one is let go.
    void Add(double left, double top, double right, double bottom);
    // Merges the rectangles added: call once after the last Add and before the first row.
    void Merge();
    bool Empty() const { return Pending.empty() && Merged.empty(); }

    // The coverage of each pixel of `row`, from 0 to 1; rows are asked for from the top down.
    const std::vector<double>& Row(int row);

  private:
    struct Box {
        double left;
        double top;
        double right;
        double bottom;
    };
    void AddSpan(double left, double right, double height);

    int Width;
    int Height;
    std::vector<Box> Pending;
    std::vector<Box> Merged;  // sorted by top
    std::size_t Next = 0;     // the first merged box not yet reached
    std::vector<Box> Active;  // the boxes reaching the row asked for last
    std::vector<double> Coverage;
    std::vector<double> Steps;  // where a run of whole pixels starts and ends
};
