// The region a 4-connected fill should reach, found by a breadth-first
// search over a copy of the screen: the pixels of the seed's colour joined
// to the seed through pixels of that colour inside bounds.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "screen/events.h"

struct Snapshot {
    int width, height;
    std::vector<uint8_t> pixels;
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline std::vector<bool> reachable(const Snapshot& s, Point seed, const Rect& bounds) {
    std::vector<bool> seen(s.pixels.size(), false);
    const uint8_t old_colour = s.at(seed.x, seed.y);
    std::deque<Point> queue{seed};
    seen[static_cast<size_t>(seed.y) * s.width + seed.x] = true;
    while (!queue.empty()) {
        const Point p = queue.front();
        queue.pop_front();
        const Point next[4] = {{static_cast<int16_t>(p.x - 1), p.y},
                               {static_cast<int16_t>(p.x + 1), p.y},
                               {p.x, static_cast<int16_t>(p.y - 1)},
                               {p.x, static_cast<int16_t>(p.y + 1)}};
        for (const Point n : next) {
            if (n.x < bounds.left || n.x > bounds.right || n.y < bounds.top || n.y > bounds.bottom) continue;
            const size_t i = static_cast<size_t>(n.y) * s.width + n.x;
            if (seen[i] || s.at(n.x, n.y) != old_colour) continue;
            seen[i] = true;
            queue.push_back(n);
        }
    }
    return seen;
}
