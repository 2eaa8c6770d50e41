#include "paint/selection_mask.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <functional>

#include "tests/paint/selection_fixture.h"

namespace {

struct OutlineCase {
    const char* name;
    std::vector<Point> points;
    // Whether the pixel (relative to the bounds' top left) is selected.
    std::function<bool(int x, int y)> selected;
    friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }
};

class OutlineMaskTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineMaskTest, SelectsTheOutlineAndWhatItEncloses) {
    const OutlineCase& c = GetParam();
    const Rect bounds = outline_bounds(c.points);
    const SelectionMask mask = outline_mask(c.points, bounds);
    ASSERT_EQ(mask.width, bounds.right - bounds.left + 1);
    ASSERT_EQ(mask.height, bounds.bottom - bounds.top + 1);
    ASSERT_EQ(mask.bits.size(), static_cast<size_t>(mask.row_bytes()) * mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            ASSERT_EQ(!mask.outside(x, y), c.selected(x, y)) << x << ", " << y;
    const SelectionMask inverted = inverted_mask(mask);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) ASSERT_NE(inverted.outside(x, y), mask.outside(x, y));
}

std::vector<Point> at(std::initializer_list<std::pair<int, int>> list, int ox = 200, int oy = 100) {
    std::vector<Point> points;
    for (const auto& [x, y] : list)
        points.push_back({static_cast<int16_t>(x + ox), static_cast<int16_t>(y + oy)});
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, OutlineMaskTest,
    ::testing::Values(
        OutlineCase{"diamond", at({{10, 0}, {20, 10}, {10, 20}, {0, 10}, {10, 0}}),
                    [](int x, int y) { return std::abs(x - 10) + std::abs(y - 10) <= 10; }},
        // A square open on no side: everything is selected, 13 wide for a
        // row that straddles two bytes.
        OutlineCase{"square", at({{0, 0}, {12, 0}, {12, 12}, {0, 12}}), [](int, int) { return true; }},
        // A U: the notch between the arms is outside.
        OutlineCase{"u_shape", at({{0, 0}, {4, 0}, {4, 10}, {12, 10}, {12, 0}, {16, 0}, {16, 16}, {0, 16}}),
                    [](int x, int y) { return !(x > 4 && x < 12 && y < 10); }},
        // An open stroke that does not return: only the line itself.
        OutlineCase{"line", at({{0, 0}, {9, 9}}), [](int x, int y) { return x == y; }}),
    CaseName());

} // namespace
