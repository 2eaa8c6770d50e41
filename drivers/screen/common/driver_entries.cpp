#include <cstring>

#include "drivers/screen/common/driver_core.h"
#include "drivers/screen/common/view.h"

namespace {

constexpr uint16_t processor_number = 486;
constexpr int largest_screen = 4096;
constexpr int smallest_screen = 16;

DriverCore core;
DriverHooks hooks;

// Frees the framebuffer when the part is unloaded.
struct FramebufferOwner {
    ~FramebufferOwner() { framebuffer_destroy(core.fb); }
} framebuffer_owner;

Framebuffer& fb() { return core.fb; }
void touched() { core.changed = true; }
uint8_t colour_byte(uint16_t colour) { return static_cast<uint8_t>(colour); }

uint16_t open_screen(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    pointer_reset(core.pointer, fb().width, fb().height);
    pointer_confine(core.pointer, x1, y1, x2, y2);
    if (!core.open) {
        if (!hooks.start()) return 0;
        core.open = true;
    }
    core.pointer.counter = 0;
    touched();
    return processor_number;
}

void close_screen() {
    if (core.open) hooks.stop();
    core.open = false;
}

void clear_screen(uint16_t colour) {
    fb_clear(fb(), colour_byte(colour));
    touched();
}

void set_white(uint16_t index) { core.table->white = index; }
void set_black(uint16_t index) { core.table->black = index; }
void set_grey(uint16_t index) { core.table->grey = index; }
void set_light_grey(uint16_t index) { core.table->light_grey = index; }
void set_dark_grey(uint16_t index) { core.table->dark_grey = index; }
void set_extra_colour(uint16_t index) { core.extra_colour = index; }

void set_palette(const uint8_t* rgb, uint16_t count) {
    fb_set_palette(fb(), rgb, count);
    if (hooks.palette_loaded != nullptr) hooks.palette_loaded(count);
    touched();
}

void set_palette_entry(uint16_t index, uint8_t r, uint8_t g, uint8_t b) {
    fb_set_palette_entry(fb(), index, r, g, b);
    touched();
}

void get_image(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t* image) {
    fb_get_image(fb(), x1, y1, x2, y2, image);
}

void put_image(int16_t x, int16_t y, const uint8_t* image, uint16_t mode) {
    fb_put_image(fb(), x, y, image, mode);
    touched();
}

uint16_t get_pixel(int16_t x, int16_t y) { return fb_get_pixel(fb(), x, y); }

void put_pixel(int16_t x, int16_t y, uint16_t colour) {
    fb_put_pixel(fb(), x, y, colour_byte(colour));
    touched();
}

void frame_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour) {
    fb_frame_rect(fb(), x1, y1, x2, y2, colour_byte(colour));
    touched();
}

void fill_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour) {
    fb_fill_rect(fb(), x1, y1, x2, y2, colour_byte(colour));
    touched();
}

void unused_17() {}

void invert_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    fb_invert_rect(fb(), x1, y1, x2, y2);
    touched();
}

void xor_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    fb_xor_frame(fb(), x1, y1, x2, y2);
    touched();
}

void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour) {
    fb_draw_line(fb(), x1, y1, x2, y2, colour_byte(colour));
    touched();
}

void xor_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    fb_xor_line(fb(), x1, y1, x2, y2);
    touched();
}

void put_row(int16_t x, int16_t y, uint16_t count, const uint8_t* pixels) {
    fb_put_row(fb(), x, y, count, pixels);
    touched();
}

void get_row(int16_t x, int16_t y, uint16_t count, uint8_t* pixels) { fb_get_row(fb(), x, y, count, pixels); }

void draw_text(int16_t x, int16_t y, uint16_t fg, uint16_t bg, const char* text) {
    fb_draw_text(fb(), x, y, colour_byte(fg), colour_byte(bg), text);
    touched();
}

void show_pointer() {
    pointer_show(core.pointer);
    touched();
}

void hide_pointer() {
    pointer_hide(core.pointer);
    touched();
}

void store_xy(int16_t* xy) {
    xy[0] = static_cast<int16_t>(core.pointer.x);
    xy[1] = static_cast<int16_t>(core.pointer.y);
}

uint16_t poll_mouse(int16_t* xy) {
    const uint16_t buttons = hooks.poll(true);
    store_xy(xy);
    return buttons;
}

void get_pointer(int16_t* xy) { store_xy(xy); }

uint16_t get_buttons() { return hooks.poll(false); }

void set_pointer(int16_t x, int16_t y) {
    pointer_move(core.pointer, x, y);
    touched();
}

void set_pointer_shape(const uint16_t* masks, int16_t hot_x, int16_t hot_y) {
    pointer_set_shape(core.pointer, masks, hot_x, hot_y);
    touched();
}

void store_view(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Bitmap* picture, int32_t top_row,
                int32_t left_column, const MemoryBackEnd* back_end) {
    fb_store_view(fb(), {x1, y1, x2, y2}, picture, top_row, left_column, back_end);
}

void show_view(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Bitmap* picture, int32_t top_row,
               int32_t left_column, const MemoryBackEnd* back_end) {
    fb_show_view(fb(), {x1, y1, x2, y2}, picture, top_row, left_column, back_end);
    touched();
}

void set_title(const char* title) {
    if (hooks.set_title != nullptr && title != nullptr) hooks.set_title(title);
}

template <typename F>
KstvEntry entry(F f) {
    return reinterpret_cast<KstvEntry>(f);
}

const KstvEntry entries[KSTV_SCREEN_DRIVER_EXPORTED_ENTRIES] = {
    entry(open_screen),      entry(close_screen), entry(clear_screen),      entry(set_white),
    entry(set_black),        entry(set_grey),     entry(set_light_grey),    entry(set_dark_grey),
    entry(set_extra_colour), entry(set_palette),  entry(set_palette_entry), entry(get_image),
    entry(put_image),        entry(get_pixel),    entry(put_pixel),         entry(frame_rect),
    entry(fill_rect),        entry(unused_17),    entry(invert_rect),       entry(xor_frame),
    entry(draw_line),        entry(xor_line),     entry(put_row),           entry(get_row),
    entry(draw_text),        entry(show_pointer), entry(hide_pointer),      entry(poll_mouse),
    entry(get_pointer),      entry(get_buttons),  entry(set_pointer),       entry(set_pointer_shape),
    entry(store_view),       entry(show_view),    entry(set_title),
};

const KstvPartExports exports = {KSTV_PART_ABI_VERSION, kstv_part_screen_driver,
                                 KSTV_SCREEN_DRIVER_EXPORTED_ENTRIES, 0, entries};

} // namespace

DriverCore& driver_core() { return core; }

const KstvPartExports* driver_bind(const KstvHostServices* host, void* header, uint32_t header_size,
                                   const DriverHooks& driver_hooks) {
    if (host == nullptr || header == nullptr || header_size < sizeof(KstvScreenTable)) return nullptr;
    auto* table = static_cast<KstvScreenTable*>(header);
    const int width = table->screen_width, height = table->screen_height;
    if (table->entry_count != KSTV_SCREEN_DRIVER_ENTRY_COUNT) return nullptr;
    if (width < smallest_screen || height < smallest_screen || width > largest_screen ||
        height > largest_screen)
        return nullptr;
    framebuffer_destroy(core.fb);
    if (!framebuffer_create(core.fb, width, height)) return nullptr;
    core.host = host;
    core.table = table;
    table->name[KSTV_SCREEN_DRIVER_NAME_SIZE - 1] = '\0';
    core.open = false;
    core.changed = true;
    core.extra_colour = 0;
    for (int bit = 0; bit < 8; ++bit) table->bit_masks[bit] = static_cast<uint8_t>(0x80 >> bit);
    pointer_reset(core.pointer, width, height);
    hooks = driver_hooks;
    return &exports;
}
