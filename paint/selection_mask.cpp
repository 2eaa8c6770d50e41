#include "paint/selection_mask.h"

#include <cstdlib>
#include <utility>

namespace {

// A work grid two pixels larger than the bounds on every side, so that
// the outside is one connected region around the outline.
constexpr int margin = 2;
constexpr uint8_t open = 0, wall = 1, reached = 2;

struct WorkGrid {
    int width, height;
    std::vector<uint8_t> cells;
    uint8_t& at(int x, int y) {
        return cells[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

void draw_segment(WorkGrid& grid, Point a, Point b, Point offset) {
    int x = a.x + offset.x, y = a.y + offset.y;
    const int x2 = b.x + offset.x, y2 = b.y + offset.y;
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        grid.at(x, y) = wall;
        if (x == x2 && y == y2) return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Scan-line seed fill of the open cells 4-connected to the seed.
void fill_outside(WorkGrid& grid) {
    std::vector<std::pair<int, int>> seeds{{0, 0}};
    while (!seeds.empty()) {
        auto [x, y] = seeds.back();
        seeds.pop_back();
        if (grid.at(x, y) != open) continue;
        int left = x, right = x;
        while (left > 0 && grid.at(left - 1, y) == open) --left;
        while (right < grid.width - 1 && grid.at(right + 1, y) == open) ++right;
        for (int i = left; i <= right; ++i) grid.at(i, y) = reached;
        for (const int row : {y - 1, y + 1}) {
            if (row < 0 || row >= grid.height) continue;
            for (int i = left; i <= right; ++i)
                if (grid.at(i, row) == open && (i == left || grid.at(i - 1, row) != open))
                    seeds.emplace_back(i, row);
        }
    }
}

} // namespace

Rect outline_bounds(const std::vector<Point>& points) {
    Rect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point p : points) {
        if (p.x < bounds.left) bounds.left = p.x;
        if (p.x > bounds.right) bounds.right = p.x;
        if (p.y < bounds.top) bounds.top = p.y;
        if (p.y > bounds.bottom) bounds.bottom = p.y;
    }
    return bounds;
}

SelectionMask outline_mask(const std::vector<Point>& points, const Rect& bounds) {
    SelectionMask mask;
    mask.width = static_cast<uint16_t>(bounds.right - bounds.left + 1);
    mask.height = static_cast<uint16_t>(bounds.bottom - bounds.top + 1);
    mask.bits.assign(static_cast<size_t>(mask.row_bytes()) * mask.height, 0);
    WorkGrid grid{mask.width + 2 * margin, mask.height + 2 * margin, {}};
    grid.cells.assign(static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height), open);
    const Point offset{static_cast<int16_t>(margin - bounds.left), static_cast<int16_t>(margin - bounds.top)};
    for (size_t i = 0; i < points.size(); ++i)
        draw_segment(grid, points[i], points[(i + 1) % points.size()], offset);
    fill_outside(grid);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (grid.at(x + margin, y + margin) == reached) mask.set_outside(x, y);
    return mask;
}

SelectionMask inverted_mask(const SelectionMask& mask) {
    SelectionMask inverted = mask;
    for (uint8_t& byte : inverted.bits) byte = static_cast<uint8_t>(~byte);
    return inverted;
}
