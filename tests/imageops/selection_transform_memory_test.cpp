// The transforms when memory runs short, and on selections kept in XMS
// and EMS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "commands/selection_operations.h"
#include "imageops/selection_scale.h"
#include "platform/ems_manager.h"
#include "platform/xms_driver.h"
#include "tests/support/machine_memory.h"
#include "tests/imageops/selection_transform_fixture.h"

namespace {

using Transform = void (*)(const TransformSubject&);

// Runs the transforms of the floating selection with little DOS memory free, and on images kept in
// XMS or EMS. The low-memory tests float their rows first, since that allocates too, then cut the
// free memory and run the transform. The commands answer a failure with a beep or an error box,
// while the operations under them return a status, checked here through signs that count their
// calls. After a refusal the bitmap, its rows and the screen are compared with copies from before
// the run.
class TransformMemoryTest : public TransformTest, protected MachineMemory {
protected:
    void SetUp() override {
        TransformTest::SetUp();
        use_dos_memory_only();
    }
    // A 300 x 250 selection of distinct rows at (100, 50).
    static void float_large() {
        // Pixels are x + 3y modulo 256, so row 0 starts 0, 1, 2 and row 1 starts 3, 4, 5. As 3
        // shares no divisor with 256, no two of the 250 rows are equal and a row in the wrong
        // place shows.
        Rows rows(250, std::vector<uint8_t>(300));
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x) rows[y][x] = static_cast<uint8_t>(x + 3 * y);
        float_rows(100, 50, rows);
    }
};

struct NoMemoryCase {
    const char* name;
    Transform transform;
    friend void PrintTo(const NoMemoryCase& c, std::ostream* os) { *os << c.name; }
};

class TransformNoMemoryTest : public TransformMemoryTest,
                              public ::testing::WithParamInterface<NoMemoryCase> {};

// Without memory for a row buffer the error box cannot open either and
// beeps; nothing changes and nothing stays allocated.
TEST_P(TransformNoMemoryTest, WithoutARowBufferNothingChanges) {
    float_large();
    Bitmap* const image = selection.image;
    const Rows rows = image_rows();
    const std::vector<uint8_t> screen = screen_copy();
    leave_dos_free(0);
    GetParam().transform(floating_transform_subject());
    EXPECT_EQ(beeps(), 1);
    // Freeing a block the selection still uses would raise this above 0.
    EXPECT_EQ(dos_free_memory(), 0u);
    EXPECT_EQ(selection.image, image);
    EXPECT_EQ(selection.rect.right, 399);
    // The same pointer is not enough: a transform that works in place could have changed some rows
    // before it failed.
    EXPECT_EQ(image_rows(), rows);
    EXPECT_EQ(screen_copy(), screen);
    // The row buffer has to be asked for before the busy pointer goes up, so a refusal does not
    // flash it.
    EXPECT_EQ(busy_shapes, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, TransformNoMemoryTest,
                         ::testing::Values(NoMemoryCase{"invert", invert_selection},
                                           NoMemoryCase{"flip_vert", flip_selection_vertical},
                                           NoMemoryCase{"flip_hor", flip_selection_horizontal},
                                           NoMemoryCase{"rotate_90", rotate_selection_90},
                                           NoMemoryCase{"rotate_180", rotate_selection_180},
                                           NoMemoryCase{"rotate_270", rotate_selection_270}),
                         CaseName());

TEST_F(TransformMemoryTest, WithoutRoomForTheNewImageARotationReportsErrorSeven) {
    float_large();
    Bitmap* const image = selection.image;
    const std::vector<uint8_t> screen = screen_copy();
    size_t boxes = 0;
    for (const Transform rotation : {rotate_selection_90, rotate_selection_180, rotate_selection_270}) {
        leave_dos_free(60000); // the error box, not the 75,000-byte image
        const uint32_t free_before = dos_free_memory();
        script_mouse(DialogScript().snap().key(key_word_enter).idle().frames());
        run(rotation);
        // Snaps of earlier passes stay in the list, so the expected size goes 1, 2, 3 and the
        // newest box is the last.
        ASSERT_EQ(screen_snaps().size(), ++boxes);
        EXPECT_TRUE(shows_text_anywhere(screen_snaps().back(), "Error allocating memory"));
        EXPECT_EQ(dos_free_memory(), free_before);
        EXPECT_EQ(selection.image, image);
        EXPECT_EQ(screen_copy(), screen);
    }
    EXPECT_EQ(busy_shapes, 0);
}

// The scaled image fits, the canvas under its bigger place does not: the
// selection ends, and the scaled image is put into the canvas rather than
// lost with it.
TEST_F(TransformMemoryTest, ANewSelectionThatCannotBeSetUpPutsTheImageIntoTheCanvas) {
    Rows rows(100, std::vector<uint8_t>(100, 7));
    float_rows(100, 50, rows);
    // 42,000 bytes: the 40,000-byte scaled image fits and leaves about 2,000, far too little for
    // another 40,000 of canvas.
    leave_dos_free(200 * 200 + 2000);
    DialogScript script;
    // End and three backspaces empty a field of up to three characters before the 2 goes in. The
    // first Enter accepts the dialog, the snap catches the error box and the second Enter closes
    // it.
    script.click(92, 91).key(key_word_end);
    for (int i = 0; i < 3; ++i) script.key(key_word_backspace);
    script.type("2").key(key_word_enter).idle().snap().key(key_word_enter).idle();
    script_mouse(script.frames());
    run(scale_selection);
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text_anywhere(screen_snaps()[0], "Error allocating memory"));
    EXPECT_EQ(app_state.selection_floating, 0);
    EXPECT_EQ(selection.image, nullptr);
    EXPECT_EQ(selection.background, nullptr);
    EXPECT_EQ(count(100, 50, 299, 249, 7), 200 * 200);
    // The one-pixel frame round the image, 40,804 - 40,000 = 804 pixels, keeps the canvas colour,
    // so the image was put down no larger than 200 x 200.
    EXPECT_EQ(count(99, 49, 300, 250, canvas_colour), 202 * 202 - 200 * 200);
    EXPECT_NE(app_state.canvas_newer, 0);
    EXPECT_FALSE(entry_enabled(edit_invert));
}

// The operations themselves draw nothing: through signs that only count,
// each answers what went wrong and leaves the selection as it was.
struct StatusCase {
    const char* name;
    ImageOpStatus (*operation)(const TransformSubject&);
    uint64_t dos_free; // what the operation finds
    ImageOpStatus expected;
    friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

// A global, because the sign table holds plain function pointers, which cannot carry a counter of
// their own.
int counted_signs = 0;
void count_sign() { ++counted_signs; }
void* no_progress_box(uint16_t) { return nullptr; }
void no_progress(void*, uint32_t, uint32_t) {}
void no_box(void*) {}
constexpr WorkSigns counting_signs = {count_sign, count_sign, no_progress_box, no_progress, no_box};

class OperationStatusTest : public TransformMemoryTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(OperationStatusTest, AnswersWithoutAMessage) {
    float_large();
    const Rows rows = image_rows();
    const std::vector<uint8_t> screen = screen_copy();
    leave_dos_free(GetParam().dos_free);
    counted_signs = 0;
    TransformSubject subject = floating_transform_subject();
    subject.signs = &counting_signs;
    EXPECT_EQ(GetParam().operation(subject), GetParam().expected);
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(screen_snaps().size(), 0u);
    // A finished operation makes two counted calls. A refused one makes none, so it has to find
    // its failure before the first sign.
    EXPECT_EQ(counted_signs, GetParam().expected == ImageOpStatus::done ? 2 : 0);
    if (GetParam().expected != ImageOpStatus::done) {
        EXPECT_EQ(image_rows(), rows);
        EXPECT_EQ(screen_copy(), screen);
    }
}

// Either side of the 300 x 250 selection times 0.001 is less than one pixel, 0.3 or 0.25.
ImageOpStatus scale_to_nothing(const TransformSubject& subject) {
    return scale_selection_image(subject, 0.001, 1.0);
}
// Ten times either side, 3000 or 2500 pixels, is more than the canvas window holds in either
// direction.
ImageOpStatus scale_past_the_canvas(const TransformSubject& subject) {
    return scale_selection_image(subject, 10.0, 1.0);
}

// With 1,000,000 bytes asked for, the size cases do not fail for want of memory. 60,000 bytes
// cover a row buffer but not the 75,000-byte image that the half turn needs.
INSTANTIATE_TEST_SUITE_P(
    Operations, OperationStatusTest,
    ::testing::Values(
        StatusCase{"invert", invert_selection_image, 1000000, ImageOpStatus::done},
        StatusCase{"invert_no_memory", invert_selection_image, 0, ImageOpStatus::no_memory},
        StatusCase{"rotate_180_no_memory", rotate_selection_image_180, 60000, ImageOpStatus::no_memory},
        StatusCase{"rotate_90_no_memory", rotate_selection_image_90, 0, ImageOpStatus::no_memory},
        StatusCase{"scale_to_nothing", scale_to_nothing, 1000000, ImageOpStatus::bad_size},
        StatusCase{"scale_past_canvas", scale_past_the_canvas, 1000000, ImageOpStatus::no_room}),
    CaseName());

class TransformBackEndTest : public TransformTest,
                             public ::testing::WithParamInterface<uint16_t>,
                             protected MachineMemory {
protected:
    void SetUp() override {
        set_memory(20000, 512);
        TransformTest::SetUp();
        use_memory(GetParam());
        select_back_end(GetParam());
    }
};

// A 400 x 100 selection spans several EMS pages; turned, each of its
// 400 rows is rewritten once for every source row.
TEST_P(TransformBackEndTest, RotatesAndScalesRowByRow) {
    Rows rows(100, std::vector<uint8_t>(400));
    // Neighbours differ by 7 along a row and by 3 down a column, modulo 251, so an image off by
    // one row or column shows: row 0 starts 0, 7, 14 and row 1 starts 3, 10, 17.
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) rows[y][x] = static_cast<uint8_t>((x * 7 + y * 3) % 251);
    float_rows(100, 30, rows);
    ASSERT_STREQ(memory_back_end.name, GetParam() == image_memory_xms ? "XMS" : "EMS");
    run(rotate_selection_90);
    const Rows turned = image_rows();
    ASSERT_EQ(turned.size(), 400u);
    // Row c of the turned image is column 399 - c of the old one, so turned[0][5] must be
    // rows[5][399]. One flag gathers the 40,000 comparisons so that a failure is reported once.
    bool right_column_on_top = true;
    for (size_t c = 0; c < 400; ++c)
        for (size_t r = 0; r < 100; ++r) right_column_on_top &= turned[c][r] == rows[r][399 - c];
    EXPECT_TRUE(right_column_on_top);
    run(rotate_selection_270);
    EXPECT_EQ(image_rows(), rows);
    run(flip_selection_vertical);
    run(flip_selection_vertical);
    EXPECT_EQ(image_rows(), rows);
    // Nothing is typed before the click that ends the dialog, so the same rows have to come back.
    script_mouse(DialogScript().click(70, 165).frames());
    run(scale_selection);
    EXPECT_EQ(image_rows(), rows);
    EXPECT_EQ(screen_rows(), rows);
}

INSTANTIATE_TEST_SUITE_P(Memory, TransformBackEndTest, ::testing::Values(image_memory_xms, image_memory_ems),
                         memory_case_name);

} // namespace
