// Invert, the flips and the rotations of the floating selection, run on
// the headless screen through the real selection.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "commands/selection_operations.h"
#include "tests/imageops/selection_transform_fixture.h"

namespace {

// Floats small pictures with known pixels, transforms them and compares the image, its rectangle
// and the screen. The table cases give the rows expected, drawn with and without Ctrl. The round
// trips chain steps that cancel out, then drop the selection to compare the canvas. The placement
// cases turn a selection near the canvas edges, where it is moved inside or refused. Rectangles
// include their right and bottom pixels, so a width is right - left + 1.
struct RowsCase {
    const char* name;
    void (*transform)(const TransformSubject&);
    Rows before, after;
    friend void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }
};

// The letters of the 3 x 2 example.
constexpr uint8_t pa = 'a', pb = 'b', pc = 'c', pd = 'd', pe = 'e', pf = 'f';

// Invert gives 255 minus the pixel, so 15 becomes 240. The vertical flip is tried with one row,
// with a middle row that stays and with an even number that has none. rotate_90 turns
// counter-clockwise, so the right column c, f becomes the top row; rotate_270 turns clockwise, so
// the left column read upwards, d, a, does.
const RowsCase rows_cases[] = {
    {"invert", invert_selection, {{0, 1, 254}, {15, 128, 255}}, {{255, 254, 1}, {240, 127, 0}}},
    {"flip_vert_one_row", flip_selection_vertical, {{1, 2, 3}}, {{1, 2, 3}}},
    {"flip_vert_three_rows", flip_selection_vertical, {{1, 2}, {3, 4}, {5, 6}}, {{5, 6}, {3, 4}, {1, 2}}},
    {"flip_vert_four_rows", flip_selection_vertical, {{1}, {2}, {3}, {4}}, {{4}, {3}, {2}, {1}}},
    {"flip_hor", flip_selection_horizontal, {{1, 2, 3}, {4, 5, 6}}, {{3, 2, 1}, {6, 5, 4}}},
    {"rotate_180", rotate_selection_180, {{1, 2, 3}, {4, 5, 6}}, {{6, 5, 4}, {3, 2, 1}}},
    {"rotate_90", rotate_selection_90, {{pa, pb, pc}, {pd, pe, pf}}, {{pc, pf}, {pb, pe}, {pa, pd}}},
    {"rotate_270", rotate_selection_270, {{pa, pb, pc}, {pd, pe, pf}}, {{pd, pa}, {pe, pb}, {pf, pc}}},
};

class TransformRowsTest : public TransformTest,
                          public ::testing::WithParamInterface<std::tuple<RowsCase, bool>> {};

TEST_P(TransformRowsTest, GivesTheImageAndDrawsItCopiedOrAndedWithCtrl) {
    const auto& [rows, ctrl] = GetParam();
    float_rows(300, 200, rows.before);
    // Ctrl goes down after the floating, so it affects the transform's drawing and not the
    // set-up's.
    bios_set_shift_flags(ctrl ? shift_ctrl : 0);
    run(rows.transform);
    bios_set_shift_flags(0);
    ASSERT_NE(app_state.selection_floating, 0);
    EXPECT_EQ(image_rows(), rows.after);
    // Every result fits where it was, so the top left stays.
    EXPECT_EQ(selection.rect.left, 300);
    EXPECT_EQ(selection.rect.top, 200);
    EXPECT_EQ(selection.rect.right - selection.rect.left + 1, static_cast<int>(rows.after[0].size()));
    EXPECT_EQ(selection.rect.bottom - selection.rect.top + 1, static_cast<int>(rows.after.size()));
    // Ctrl changes what is drawn, not the image: an inverted pixel of 240 stays 240 in the image
    // and shows as 240 & 0x3C = 48.
    EXPECT_EQ(screen_rows(), ctrl ? and_with_canvas(rows.after) : rows.after);
    EXPECT_EQ(busy_shapes, 1);
    EXPECT_TRUE(pointer_visible());
}

INSTANTIATE_TEST_SUITE_P(Commands, TransformRowsTest,
                         ::testing::Combine(::testing::ValuesIn(rows_cases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<TransformRowsTest::ParamType>& param) {
                             // GoogleTest needs a different name for each case, so the Ctrl state
                             // is added, as in rotate_90_ctrl.
                             return std::string(std::get<0>(param.param).name) +
                                    (std::get<1>(param.param) ? "_ctrl" : "_copy");
                         });

// A picture of 7 x 5 distinct pixels lifted from the canvas.
class TransformRoundTripTest : public TransformTest {
protected:
    void SetUp() override {
        TransformTest::SetUp();
        // Values run from 1 at the top left to 1 + 7 * 4 + 6 = 35 at the bottom right, all
        // different from the canvas colour, 60.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                fill(200 + x, 150 + y, 200 + x, 150 + y, static_cast<uint8_t>(1 + 7 * y + x));
        // Copied before the lift, which changes the canvas under the selection; the drop must
        // bring this state back.
        before = screen_copy();
        lift(200, 150, 206, 154);
        lifted = image_rows();
    }
    std::vector<uint8_t> before;
    Rows lifted;
};

TEST_F(TransformRoundTripTest, StepsThatUndoEachOtherGiveBackImageAndCanvas) {
    using Transform = void (*)(const TransformSubject&);
    const struct {
        const char* name;
        std::vector<Transform> steps;
    } cases[] = {
        {"invert twice", {invert_selection, invert_selection}},
        {"rotate 90 then 270", {rotate_selection_90, rotate_selection_270}},
        {"four rotate 90",
         {rotate_selection_90, rotate_selection_90, rotate_selection_90, rotate_selection_90}},
        {"rotate 180 twice", {rotate_selection_180, rotate_selection_180}},
        {"both flips then rotate 180",
         {flip_selection_vertical, flip_selection_horizontal, rotate_selection_180}},
    };
    // The cases share one lifted selection, so each must end where it began for the next to start
    // right.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Transform step : c.steps) run(step);
        EXPECT_EQ(image_rows(), lifted);
        EXPECT_EQ(selection.rect.left, 200);
        // Quarter turns make the image 5 x 7 with its bottom at 156 on the way; it has to be back
        // at 154.
        EXPECT_EQ(selection.rect.bottom, 154);
    }
    drop_selection();
    EXPECT_EQ(screen_copy(), before);
}

TEST_F(TransformRoundTripTest, AQuarterTurnPutsTheCanvasBackUnderTheOldPlace) {
    run(rotate_selection_90);
    // The 5 x 7 image covers rows 150 to 156 of columns 200 to 204; the
    // columns 205 and 206 it left show the right-button colour of the lift.
    EXPECT_EQ(count(205, 150, 206, 154, right_colour), 10);
    drop_selection();
    // Row y, column x held 1 + 7y + x, so the old top right was 7 and the bottom right 35. These
    // are now the two top corners.
    EXPECT_EQ(pixel(200, 150), 7); // the old right-hand column on top
    EXPECT_EQ(pixel(204, 150), 35);
    EXPECT_EQ(pixel(200, 156), 1); // the old top left at the bottom
    EXPECT_EQ(pixel(200, 157), canvas_colour);
}

struct PlacementCase {
    const char* name;
    int x, y;          // the selection's top left
    int width, height; // its size before the quarter turn
    // False means refused with a message box; placed_x and placed_y are then not read.
    bool placed;
    int placed_x, placed_y; // the turned selection's top left
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class QuarterTurnPlacementTest : public TransformTest, public ::testing::WithParamInterface<PlacementCase> {};

// The canvas window runs from (88, 16) to (624, 464).
TEST_P(QuarterTurnPlacementTest, MovesTheTurnedSelectionInsideOrRefusesIt) {
    const PlacementCase& p = GetParam();
    float_rows(p.x, p.y,
               Rows(static_cast<size_t>(p.height), std::vector<uint8_t>(static_cast<size_t>(p.width), 9)));
    Bitmap* const image = selection.image;
    const std::vector<uint8_t> screen = screen_copy();
    if (!p.placed) script_mouse(DialogScript().snap().key(key_word_enter).idle().frames());
    run(rotate_selection_270);
    if (p.placed) {
        EXPECT_EQ(selection.rect.left, p.placed_x);
        EXPECT_EQ(selection.rect.top, p.placed_y);
        EXPECT_EQ(selection.rect.right, p.placed_x + p.height - 1);
        EXPECT_EQ(selection.rect.bottom, p.placed_y + p.width - 1);
        EXPECT_LT(selection.rect.right, canvas.right);
        EXPECT_LT(selection.rect.bottom, canvas.bottom);
        return;
    }
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text_anywhere(screen_snaps()[0], "Area too large"));
    EXPECT_EQ(selection.image, image);
    EXPECT_EQ(selection.rect.left, p.x);
    EXPECT_EQ(selection.rect.right, p.x + p.width - 1);
    EXPECT_EQ(screen_copy(), screen);
    EXPECT_EQ(busy_shapes, 0);
}

// The last column allowed is 622. A turned width of 39 at 584 ends there and stays; at 585 it
// would end at 623 and moves to 624 - 39 - 1 = 584. A selection on the top or left canvas edge is
// refused even if its turned size would fit. The 448-wide one would have to start at 464 - 448 - 1
// = 15, above the canvas top of 16.
INSTANTIATE_TEST_SUITE_P(
    Places, QuarterTurnPlacementTest,
    ::testing::Values(PlacementCase{"room_to_turn", 200, 100, 40, 10, true, 200, 100},
                      PlacementCase{"near_right_edge", 600, 100, 10, 40, true, 624 - 40 - 1, 100},
                      PlacementCase{"near_bottom_edge", 200, 440, 40, 10, true, 200, 464 - 40 - 1},
                      PlacementCase{"just_short_of_the_right_edge", 584, 100, 10, 39, true, 584, 100},
                      PlacementCase{"reaching_the_right_edge", 585, 100, 10, 39, true, 624 - 39 - 1, 100},
                      PlacementCase{"on_the_top_edge", 200, 16, 40, 10, false, 0, 0},
                      PlacementCase{"too_high_once_turned", 100, 20, 448, 50, false, 0, 0},
                      PlacementCase{"on_the_left_edge", 88, 100, 10, 40, false, 0, 0}),
    CaseName());

// No selection is floated here, so each command has to return before it shows the busy pointer or
// beeps.
TEST_F(TransformTest, ATransformWithoutAnImageDoesNothing) {
    const std::vector<uint8_t> screen = screen_copy();
    for (const auto transform : {invert_selection, flip_selection_vertical, flip_selection_horizontal,
                                 rotate_selection_90, rotate_selection_180, rotate_selection_270})
        run(transform);
    EXPECT_EQ(screen_copy(), screen);
    EXPECT_EQ(busy_shapes, 0);
    EXPECT_EQ(beeps(), 0);
}

} // namespace
