// The transform tests' selection: the selection tests' canvas with images
// of chosen pixels floated through the selection set-up, and ways to read
// the selection image, the screen under it and the pointer shapes shown.
#pragma once
#include <cstring>
#include <vector>

#include "imagemem/bitmap.h"
#include "paint/selection_float.h"
#include "paint/selection_transform_subject.h"
#include "screen/pointer_shapes.h"
#include "tests/paint/selection_fixture.h"

class TransformTest : public SelectionTest {
protected:
    // Every canvas pixel of this colour, so that what ANDs into it is known.
    static constexpr uint8_t canvas_colour = 0x3C;

    void SetUp() override {
        SelectionTest::SetUp();
        fill(canvas.left, canvas.top, canvas.right, canvas.bottom, canvas_colour);
        busy_shapes = 0;
        driver_set_pointer_shape = screen_driver.set_pointer_shape;
        screen_driver.set_pointer_shape = count_busy_shape;
    }
    void TearDown() override {
        screen_driver.set_pointer_shape = driver_set_pointer_shape;
        SelectionTest::TearDown();
    }

    // The rows, all of one width, as the floating selection with its top
    // left at (x, y).
    static void float_rows(int x, int y, const Rows& rows) {
        const auto width = static_cast<uint16_t>(rows[0].size());
        const auto height = static_cast<uint16_t>(rows.size());
        Bitmap* image = bitmap_create(width, height, 8, 0);
        ASSERT_NE(image, nullptr);
        for (size_t r = 0; r < rows.size(); ++r)
            bitmap_put_row(rows[r].data(), static_cast<int32_t>(r), image);
        const Rect rect = {static_cast<int16_t>(x), static_cast<int16_t>(y),
                           static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1)};
        ASSERT_TRUE(float_selection(image, rect));
    }

    static Rows and_with_canvas(Rows rows) {
        for (auto& row : rows)
            for (uint8_t& b : row) b &= canvas_colour;
        return rows;
    }

    static void run(void (*transform)(const TransformSubject&)) { transform(floating_transform_subject()); }

    static inline int busy_shapes = 0;
    static inline KstvScreenSetPointerShape driver_set_pointer_shape = nullptr;
    static void count_busy_shape(const uint16_t* masks, int16_t hot_x, int16_t hot_y) {
        if (std::memcmp(masks, busy_shape.masks, sizeof busy_shape.masks) == 0) ++busy_shapes;
        driver_set_pointer_shape(masks, hot_x, hot_y);
    }
};
