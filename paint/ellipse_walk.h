// The midpoint walk shared by the ellipse members.
#pragma once
#include <cstdint>

enum class EllipseRegion : uint8_t {
    flat,  // first region, from the top: x advances fastest
    steep, // second region, from the side: y advances fastest
};

// Calls plot(ox, oy, region) for the offsets of one quadrant of the ellipse
// with radii rx and ry: first the flat region from (0, ry), then the steep
// one from (rx, 0). Offsets may repeat where the regions meet.
template <typename Plot>
void walk_ellipse(int32_t rx, int32_t ry, Plot plot) {
    const int64_t a = static_cast<int64_t>(ry) * ry;
    const int64_t b = static_cast<int64_t>(rx) * rx;
    int64_t m = 0, n = 2 * static_cast<int64_t>(ry), d = 0;
    while (m * a < n * b) {
        if (m % 2 == 0) plot(static_cast<int>(m / 2), static_cast<int>(n / 2), EllipseRegion::flat);
        d += (2 * m + 1) * a;
        ++m;
        if (d > 0) {
            d -= (2 * n - 1) * b;
            --n;
        }
    }
    n = 2 * static_cast<int64_t>(rx);
    m = 0;
    d = 0;
    while (m * b < n * a) {
        if (m % 2 == 0) plot(static_cast<int>(n / 2), static_cast<int>(m / 2), EllipseRegion::steep);
        d += (2 * m + 1) * b;
        ++m;
        if (d > 0) {
            d -= (2 * n - 1) * a;
            --n;
        }
    }
}
