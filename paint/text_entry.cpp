// Text entry: the insertion point, the typed line drawn over the screen
// image saved under it, and the caret after the line.
#include <cstring>

#include "paint/canvas_action.h"
#include "paint/canvas_clip.h"
#include "paint/text_font_table.h"
#include "paint/text_tool.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "platform/dos_memory.h"
#include "screen/keys.h"
#include "screen/screen_driver.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

constexpr uint16_t msg_cant_load_font = 78;
constexpr uint16_t key_backspace = 8;
constexpr uint16_t key_enter = 13;

const Rect& canvas() { return canvas_place.window; }

int16_t coordinate(int32_t value) { return static_cast<int16_t>(value); }

uint32_t line_width() { return text_width(text_state.line, text_state.length, text_state.font); }

void drop_saved_image() {
    dos_free(text_state.saved_image);
    text_state.saved_image = nullptr;
}

void discard_waiting_keys() {
    while (bios_key_waiting()) bios_key_read();
}

// Whether the line, at the insertion point, stays clear of the canvas
// window's edges.
bool line_fits() {
    const int32_t x = text_state.at.x, y = text_state.at.y;
    const Rect& rect = canvas();
    return x + static_cast<int32_t>(line_width()) < rect.right - 1 && x > rect.left &&
           y + font_height(text_state.font) < rect.bottom;
}

// Puts back the screen under the old line, saves the screen under the new
// one and draws it; without memory for the image the line stays off the
// screen.
void redraw_line(Point old_at) {
    if (text_state.saved_image != nullptr) {
        const HiddenPointer hidden;
        screen_driver.put_image(old_at.x, old_at.y, text_state.saved_image, kstv_raster_copy);
        drop_saved_image();
    }
    const uint32_t width = line_width() + 1, height = font_height(text_state.font) + 1u;
    text_state.saved_image = static_cast<uint8_t*>(dos_alloc(4 + size_t{width} * height));
    if (text_state.saved_image == nullptr) {
        beep();
        return;
    }
    const int16_t x = text_state.at.x, y = text_state.at.y;
    {
        const HiddenPointer hidden;
        screen_driver.get_image(x, y, coordinate(x + static_cast<int32_t>(width) - 1),
                                coordinate(y + static_cast<int32_t>(height) - 1), text_state.saved_image);
    }
    draw_font_text(text_state.line, text_state.length, text_state.font, x, y, text_state.colour);
}

// The alignment's move of the line's left edge for a change of width d.
int32_t alignment_shift(uint32_t d) {
    if (text_state.alignment == align_centre) return static_cast<int32_t>(d / 2);
    if (text_state.alignment == align_right) return static_cast<int32_t>(d);
    return 0;
}

} // namespace

bool alt_shortcut_waiting() {
    if (!bios_key_waiting()) return false;
    const uint16_t word = bios_key_peek();
    if ((word & 0xFF) != 0) return false;
    return alt_key_character(static_cast<uint16_t>(word & 0xFF00)) != '\0';
}

void text_tool_press(const ToolPress& press) {
    text_state.colour = pressed_colour(drawing_colours, press.buttons);
    start_text(press.start);
}

void start_text(Point point) {
    const CanvasAction action; // one step per line, recorded when the entry ends
    if (font_table.count == 0 || !inside_canvas(canvas(), point.x, point.y)) return;
    end_text();
    if (!load_font()) {
        message_box(message(msg_cant_load_font));
        return;
    }
    drop_saved_image();
    text_state.at = point;
    const Rect& rect = canvas();
    if (point.x + 2 >= rect.right || point.y + font_height(text_state.font) >= rect.bottom) {
        beep();
        return;
    }
    text_state.active = 0xFF;
    text_state.length = 0;
    discard_waiting_keys();
    show_caret(true);
    text_state.start = point;
}

void text_entry_pass() {
    if (text_state.active == 0 || font_table.count == 0) return;
    if (alt_shortcut_waiting() || !bios_key_waiting()) return;
    const uint16_t key = read_key();
    show_caret(false);
    if (key == key_enter) {
        const Point below = {text_state.start.x,
                             coordinate(text_state.start.y + font_height(text_state.font))};
        end_text();
        start_text(below);
        return;
    }
    bool added = false, removed = false;
    uint32_t d = 0;
    if (key < 32 || key >= 256 || text_state.length >= font_line_limit) {
        if (key != key_backspace || text_state.length == 0) {
            show_caret(true);
            return;
        }
        --text_state.length;
        d = char_width(text_state.font, static_cast<uint8_t>(text_state.line[text_state.length]));
        removed = true;
    } else if (font_glyph_width(text_state.font, static_cast<uint8_t>(key)) != 0) {
        text_state.line[text_state.length++] = static_cast<char>(key);
        d = char_width(text_state.font, static_cast<uint8_t>(key));
        added = true;
    }
    const Point old_at = text_state.at;
    const int32_t shift = alignment_shift(d);
    if (added) text_state.at.x = coordinate(text_state.at.x - shift);
    if (removed) text_state.at.x = coordinate(text_state.at.x + shift);
    if (line_fits()) {
        redraw_line(old_at);
    } else if (added) {
        text_state.at = old_at;
        --text_state.length;
    }
    show_caret(true);
    app_state.canvas_newer = 0xFF;
}

void end_text() {
    if (text_state.active == 0) return;
    const CanvasAction action;
    // Without a picture the canvas is gone and the caret with it.
    if (app_state.picture_open != 0) show_caret(false);
    text_state.caret_shown = false;
    drop_saved_image();
    forget_loaded_font();
    text_state.active = 0;
    text_state.length = 0;
}

void show_caret(bool on) {
    if (on == text_state.caret_shown) return;
    text_state.caret_shown = on;
    const int32_t x = text_state.at.x + static_cast<int32_t>(line_width()) + 1;
    const int32_t bottom = text_state.at.y + font_height(text_state.font);
    if (x >= canvas().right || bottom >= canvas().bottom) return;
    const HiddenPointer hidden;
    screen_driver.xor_line(coordinate(x), text_state.at.y, coordinate(x), coordinate(bottom));
}
