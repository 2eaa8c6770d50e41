#include "tests/paint/headless_screen.h"

#include <cstdio>
#include <cstdlib>

#include "drivers/screen/common/driver_core.h"
#include "platform/bios_keyboard.h"
#include "platform/part_loader.h"
#include "platform/speaker.h"
#include "screen/screen_driver.h"

namespace {

constexpr int polls_after_script = 100000;

struct MouseState {
    std::vector<MouseFrame> frames;
    size_t next = 0;
    MouseFrame last{0, 0, 0};
    int polls = 0;
    int polls_past_end = 0;
    std::vector<std::vector<uint8_t>> snaps;
};

MouseState mouse;
int beeps = 0;
int visible_draws = 0;
KstvScreenTable table{};
const KstvPartExports* exports = nullptr;

bool start() { return true; }
void stop() {}

void snap() {
    const Framebuffer& fb = driver_core().fb;
    mouse.snaps.emplace_back(fb.pixels, fb.pixels + static_cast<size_t>(fb.width) * fb.height);
}

uint16_t poll(bool) {
    ++mouse.polls;
    if (mouse.next < mouse.frames.size()) {
        mouse.last = mouse.frames[mouse.next++];
        if (mouse.last.key != 0) bios_key_push(mouse.last.key);
        if (mouse.last.snap) snap();
    } else {
        mouse.last.buttons = 0;
        if (++mouse.polls_past_end > polls_after_script) {
            std::fputs("the mouse script ran out long ago\n", stderr);
            std::abort();
        }
    }
    pointer_move(driver_core().pointer, mouse.last.x, mouse.last.y);
    return mouse.last.buttons;
}

void tone(uint16_t, uint16_t) { ++beeps; }

template <typename Entry>
Entry entry(KstvScreenEntry k) {
    return reinterpret_cast<Entry>(exports->entries[k]);
}

// Drawing entries wrapped to count calls made while the pointer shows.
KstvScreenPutPixel real_put_pixel;
KstvScreenShape real_fill_rect, real_draw_line;
KstvScreenPutImage real_put_image;

void note_draw() {
    if (pointer_visible(driver_core().pointer)) ++visible_draws;
}
void put_pixel(int16_t x, int16_t y, uint16_t colour) {
    note_draw();
    real_put_pixel(x, y, colour);
}
void fill_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour) {
    note_draw();
    real_fill_rect(x1, y1, x2, y2, colour);
}
void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour) {
    note_draw();
    real_draw_line(x1, y1, x2, y2, colour);
}
void put_image(int16_t x, int16_t y, const uint8_t* image, uint16_t mode) {
    note_draw();
    real_put_image(x, y, image, mode);
}

void bind_driver() {
    ScreenDriver& d = screen_driver;
    d = {};
    d.table = &table;
    d.open = entry<KstvScreenOpen>(kstv_screen_open);
    d.close = entry<KstvScreenClose>(kstv_screen_close);
    d.clear_screen = entry<KstvScreenClear>(kstv_screen_clear_screen);
    d.set_white = entry<KstvScreenSetColour>(kstv_screen_set_white);
    d.set_black = entry<KstvScreenSetColour>(kstv_screen_set_black);
    d.set_grey = entry<KstvScreenSetColour>(kstv_screen_set_grey);
    d.set_light_grey = entry<KstvScreenSetColour>(kstv_screen_set_light_grey);
    d.set_dark_grey = entry<KstvScreenSetColour>(kstv_screen_set_dark_grey);
    d.set_extra_colour = entry<KstvScreenSetColour>(kstv_screen_set_extra_colour);
    d.set_palette = entry<KstvScreenSetPalette>(kstv_screen_set_palette);
    d.set_palette_entry = entry<KstvScreenSetPaletteEntry>(kstv_screen_set_palette_entry);
    d.invert_rect = entry<KstvScreenXorShape>(kstv_screen_invert_rect);
    d.draw_text = entry<KstvScreenDrawText>(kstv_screen_draw_text);
    d.get_image = entry<KstvScreenGetImage>(kstv_screen_get_image);
    real_put_image = entry<KstvScreenPutImage>(kstv_screen_put_image);
    d.put_image = put_image;
    d.get_pixel = entry<KstvScreenGetPixel>(kstv_screen_get_pixel);
    real_put_pixel = entry<KstvScreenPutPixel>(kstv_screen_put_pixel);
    d.put_pixel = put_pixel;
    d.frame_rect = entry<KstvScreenShape>(kstv_screen_frame_rect);
    real_fill_rect = entry<KstvScreenShape>(kstv_screen_fill_rect);
    d.fill_rect = fill_rect;
    real_draw_line = entry<KstvScreenShape>(kstv_screen_draw_line);
    d.draw_line = draw_line;
    d.xor_frame = entry<KstvScreenXorShape>(kstv_screen_xor_frame);
    d.xor_line = entry<KstvScreenXorShape>(kstv_screen_xor_line);
    d.put_row = entry<KstvScreenPutRow>(kstv_screen_put_row);
    d.get_row = entry<KstvScreenGetRow>(kstv_screen_get_row);
    d.show_pointer = entry<KstvScreenPointerVisibility>(kstv_screen_show_pointer);
    d.hide_pointer = entry<KstvScreenPointerVisibility>(kstv_screen_hide_pointer);
    d.poll_mouse = entry<KstvScreenPollMouse>(kstv_screen_poll_mouse);
    d.get_pointer = entry<KstvScreenGetPointer>(kstv_screen_get_pointer);
    d.get_buttons = entry<KstvScreenGetButtons>(kstv_screen_get_buttons);
    d.set_pointer = entry<KstvScreenSetPointer>(kstv_screen_set_pointer);
    d.set_pointer_shape = entry<KstvScreenSetPointerShape>(kstv_screen_set_pointer_shape);
}

} // namespace

bool headless_screen_open() {
    table = {};
    table.entry_count = KSTV_SCREEN_DRIVER_ENTRY_COUNT;
    table.screen_width = 640;
    table.screen_height = 480;
    static const DriverHooks hooks = {start, stop, poll, nullptr, nullptr};
    exports = driver_bind(host_services(), &table, sizeof table, hooks);
    if (exports == nullptr) return false;
    bind_driver();
    if (screen_driver.open(0, 0, 632, 472) == 0) return false;
    screen_driver.set_white(255);
    screen_driver.set_black(0);
    screen_driver.set_grey(128);
    screen_driver.set_light_grey(192);
    screen_driver.set_dark_grey(64);
    bios_key_clear();
    screen_driver.clear_screen(0);
    mouse = {};
    beeps = 0;
    visible_draws = 0;
    speaker_set_device(tone);
    return true;
}

void headless_screen_close() {
    speaker_set_device(nullptr);
    if (screen_driver.close != nullptr) screen_driver.close();
    screen_driver = {};
}

Framebuffer& headless_framebuffer() { return driver_core().fb; }

void script_mouse(std::vector<MouseFrame> frames) {
    mouse.frames = std::move(frames);
    mouse.next = 0;
    mouse.polls_past_end = 0;
}

const std::vector<std::vector<uint8_t>>& screen_snaps() { return mouse.snaps; }

int mouse_polls() { return mouse.polls; }
int beep_count() { return beeps; }
int visible_draw_count() { return visible_draws; }
bool screen_pointer_visible() { return pointer_visible(driver_core().pointer); }
