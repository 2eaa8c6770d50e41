// The selection tests' canvas: the window-mode canvas on the headless
// screen filled with a pattern, a picture open (for its depth), the
// selection hooks of the tool dispatcher in place, and the rectangle
// selection tool current.
#pragma once
#include <string>
#include <vector>

#include "imagemem/bitmap.h"
#include "paint/selection_commands.h"
#include "paint/selection_float.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "platform/dos_memory.h"
#include "resources/config_block.h"
#include "screen/screen_driver.h"
#include "tests/paint/dialog_script.h"
#include "tests/paint/paint_screen.h"
#include "ui/menu_static.h"

// Names parameterised cases by their `name` field.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

using Rows = std::vector<std::vector<uint8_t>>;

class SelectionTest : public PaintScreen {
public:
    static constexpr uint8_t left_colour = 3, right_colour = 5;

protected:
    void SetUp() override {
        PaintScreen::SetUp();
        select_back_end(image_memory_dos);
        picture = bitmap_create(537, 449, 8, 0);
        ASSERT_NE(picture, nullptr);
        app_state.picture_open = 0xFF;
        app_state.current_tool = tool_rectangle_selection;
        canvas_place.window = canvas;
        canvas_place.hit = {84, 12, 628, 468};
        drawing_colours = {left_colour, right_colour};
        bios_set_shift_flags(0);
        bios_key_clear();
        store_count = 0;
        screen_driver.store_view = count_store;
        for (int y = canvas.top; y <= canvas.bottom; ++y)
            for (int x = canvas.left; x <= canvas.right; ++x)
                fb_put_pixel(headless_framebuffer(), x, y, pattern(x, y));
    }
    void TearDown() override {
        reset_selection();
        reset_clipboard();
        picture = bitmap_release(picture);
        dos_set_memory_budget(0);
        screen_driver.store_view = nullptr;
        reset_app_state();
        reset_static_menus();
        bios_set_shift_flags(0);
        bios_key_clear();
        PaintScreen::TearDown();
    }

    // The headless screen stores no views; committing the canvas is counted.
    static inline int store_count = 0;
    static void count_store(int16_t, int16_t, int16_t, int16_t, Bitmap*, int32_t, int32_t,
                            const MemoryBackEnd*) {
        ++store_count;
        app_state.canvas_newer = 0;
    }

public:
    // What the canvas first shows at a screen point; never a drawing colour.
    static uint8_t pattern(int x, int y) { return static_cast<uint8_t>(20 + (7 * x + 13 * y) % 200); }

    // A press of the left button at the first point, dragged along the
    // others and released at the last, run through the tool dispatcher.
    static void press_and_drag(const std::vector<std::pair<int, int>>& points) {
        DialogScript script;
        script.drag(points, 1);
        script_mouse(script.frames());
        apply_tool({static_cast<int16_t>(points[0].first), static_cast<int16_t>(points[0].second)}, 1);
    }
    // Lifts the rectangle with the rectangle selection tool.
    static void lift(int x1, int y1, int x2, int y2) { press_and_drag({{x1, y1}, {x2, y2}}); }

    static bool entry_enabled(uint16_t entry) { return edit_menu.entries[entry].text[0] == marker_enabled; }

    // Whether the screen rectangle shows the pattern of the rectangle at
    // (from_x, from_y), shifted to its top left.
    static bool shows_pattern(int x1, int y1, int x2, int y2, int from_x, int from_y) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (pixel(x, y) != pattern(from_x + x - x1, from_y + y - y1)) return false;
        return true;
    }
    // Whether the screen shows the text anywhere, black on light grey.
    static bool shows_text_anywhere(const std::vector<uint8_t>& screen, const char* text) {
        for (int y = 0; y + 8 <= 480; ++y)
            for (int x = 0; x + 8 <= 640; ++x)
                if (shows_text(screen, x, y, text, 0, 192)) return true;
        return false;
    }

    // The rows of an image (the floating selection's by default).
    static Rows image_rows(Bitmap* image = selection.image) {
        Rows rows;
        for (int32_t y = 0; y < image->height; ++y) {
            const uint8_t* row = bitmap_get_row(y, image);
            rows.emplace_back(row, row + image->width);
        }
        return rows;
    }
    // The screen inside the selection rectangle with its frame taken off.
    static Rows screen_rows() {
        xor_selection_frame();
        Rows rows;
        const Rect& r = selection.rect;
        for (int y = r.top; y <= r.bottom; ++y) {
            rows.emplace_back();
            for (int x = r.left; x <= r.right; ++x) rows.back().push_back(pixel(x, y));
        }
        xor_selection_frame();
        return rows;
    }
};
