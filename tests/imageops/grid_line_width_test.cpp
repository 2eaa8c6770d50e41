#include <gtest/gtest.h>

#include "imageops/grid_settings.h"
#include "imageops/line_width.h"

namespace {

TEST(GridSpacing, TypedValuesAreHeldBetweenOneAndThirtyTwo) {
    struct Case {
        uint32_t typed;
        uint16_t spacing;
    };
    const Case cases[] = {{100, 32}, {33, 32}, {32, 32}, {8, 8}, {1, 1}, {0, 1}, {99999, 32}};
    for (const Case& c : cases) EXPECT_EQ(grid_spacing_from(c.typed), c.spacing) << c.typed;
}

TEST(GridToggle, TwiceLeavesTheGridOff) {
    grid_settings = {true, 3, 4};
    grid_reset();
    EXPECT_FALSE(grid_settings.on);
    EXPECT_EQ(grid_settings.horizontal, 8);
    EXPECT_EQ(grid_settings.vertical, 8);
    EXPECT_TRUE(grid_toggle());
    EXPECT_FALSE(grid_toggle());
    EXPECT_FALSE(grid_settings.on);
}

TEST(LineWidth, EachEntryChoosesItsWidth) {
    const uint16_t widths[] = {0, 1, 3, 5, 7, 9, 11};
    for (uint16_t entry = 0; entry < 7; ++entry) {
        ASSERT_TRUE(line_width_choose(entry));
        EXPECT_EQ(line_width, widths[entry]);
        EXPECT_EQ(line_width_entry(), entry);
    }
    EXPECT_FALSE(line_width_choose(7));
    EXPECT_EQ(line_width, 11);
    line_width_reset();
    EXPECT_EQ(line_width, 1);
    EXPECT_EQ(line_width_entry(), 1);
}

} // namespace
