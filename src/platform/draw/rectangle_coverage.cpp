// Rectangles of one colour merged in two steps: those of the same left and right edges (a
// stave's lines, the bar lines of a column) into one where they overlap, before drawing; the rest
// in each part of a row where no edge crosses it, by joining their spans.
#include "rectangle_coverage_p.h"

#include <algorithm>
#include <cmath>

RectangleCoverage::RectangleCoverage(int width, int height)
    : Width(width),
      Height(height),
      Coverage(static_cast<std::size_t>(width), 0.0),
      Steps(static_cast<std::size_t>(width) + 1, 0.0) {}

void RectangleCoverage::Add(double left, double top, double right, double bottom) {
    left = std::max(left, 0.0);
    top = std::max(top, 0.0);
    right = std::min(right, static_cast<double>(Width));
    bottom = std::min(bottom, static_cast<double>(Height));
    if (left < right && top < bottom) {
        Pending.push_back({left, top, right, bottom});
    }
}

void RectangleCoverage::Merge() {
    std::sort(Pending.begin(), Pending.end(), [](const Box& a, const Box& b) {
        if (a.left != b.left) {
            return a.left < b.left;
        }
        return a.right != b.right ? a.right < b.right : a.top < b.top;
    });
    // Merged in place, so the boxes are held once.
    std::size_t kept = 0;
    for (const Box& box : Pending) {
        if (kept > 0) {
            Box& last = Pending[kept - 1];
            if (last.left == box.left && last.right == box.right && box.top <= last.bottom) {
                last.bottom = std::max(last.bottom, box.bottom);
                continue;
            }
        }
        Pending[kept++] = box;
    }
    Pending.resize(kept);
    Pending.shrink_to_fit();
    Merged.swap(Pending);
    std::sort(Merged.begin(), Merged.end(),
              [](const Box& a, const Box& b) { return a.top < b.top; });
}

// Adds `height` times the part of each pixel that the span from `left` to `right` covers; the
// whole pixels inside it are marked at their ends and summed once for the row.
void RectangleCoverage::AddSpan(double left, double right, double height) {
    const int first = static_cast<int>(left);
    const int last = std::min(static_cast<int>(right), Width - 1);
    if (first == last) {
        Coverage[first] += height * (right - left);
        return;
    }
    Coverage[first] += height * (first + 1 - left);
    if (right > last) {
        Coverage[last] += height * (right - last);
    }
    Steps[first + 1] += height;
    Steps[last] -= height;
}

const std::vector<double>& RectangleCoverage::Row(int row) {
    std::fill(Coverage.begin(), Coverage.end(), 0.0);
    const double top = row;
    const double bottom = row + 1.0;
    while (Next < Merged.size() && Merged[Next].top < bottom) {
        Active.push_back(Merged[Next++]);
    }
    std::erase_if(Active, [top](const Box& box) { return box.bottom <= top; });
    if (Active.empty()) {
        return Coverage;
    }
    // The row in strips between the edges that cross it: in each, the same boxes cover it all.
    std::vector<double> edges{top, bottom};
    for (const Box& box : Active) {
        for (const double edge : {box.top, box.bottom}) {
            if (edge > top && edge < bottom) {
                edges.push_back(edge);
            }
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<double, double>> spans;
    std::fill(Steps.begin(), Steps.end(), 0.0);
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const double from = edges[i];
        const double to = edges[i + 1];
        spans.clear();
        for (const Box& box : Active) {
            if (box.top <= from && box.bottom >= to) {
                spans.emplace_back(box.left, box.right);
            }
        }
        std::sort(spans.begin(), spans.end());
        for (std::size_t j = 0; j < spans.size();) {
            double left = spans[j].first;
            double right = spans[j].second;
            for (++j; j < spans.size() && spans[j].first <= right; ++j) {
                right = std::max(right, spans[j].second);
            }
            AddSpan(left, right, to - from);
        }
    }
    double whole = 0;
    for (int x = 0; x < Width; ++x) {
        whole += Steps[x];
        Coverage[x] = std::clamp(Coverage[x] + whole, 0.0, 1.0);
    }
    return Coverage;
}
