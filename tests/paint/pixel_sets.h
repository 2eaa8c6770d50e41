// Sets of screen pixels for comparing what a shape drew.
#pragma once
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "screen/events.h"

using PixelSet = std::set<std::pair<int, int>>;

inline PixelSet as_set(const std::vector<Point>& points) {
    PixelSet set;
    for (const Point p : points) set.insert({p.x, p.y});
    return set;
}

// Every pixel of the inclusive rectangle.
inline PixelSet block(int x1, int y1, int x2, int y2) {
    PixelSet set;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set.insert({x, y});
    return set;
}

struct Bounds {
    int left, top, right, bottom;
    bool operator==(const Bounds&) const = default;
};

inline Bounds bounds_of(const PixelSet& set) {
    Bounds b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const auto& [x, y] : set) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
    }
    return b;
}

// The set mirrored about the vertical line x = cx and the horizontal y = cy.
inline PixelSet mirrored(const PixelSet& set, int cx, int cy, bool in_x, bool in_y) {
    PixelSet out;
    for (const auto& [x, y] : set) out.insert({in_x ? 2 * cx - x : x, in_y ? 2 * cy - y : y});
    return out;
}
