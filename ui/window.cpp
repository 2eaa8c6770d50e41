#include "ui/window.h"

#include <cstddef>

#include "platform/bios_keyboard.h"
#include "platform/desktop_input.h"
#include "platform/dos_memory.h"
#include "screen/coordinate.h"
#include "ui/drawing.h"

WindowRecord desktop_window = {};

namespace {

constexpr int shadow = 4;
constexpr size_t image_header = 4;

uint16_t windows_open = 0;

// Keys and wheel notches given before a window shows are not for it.
void discard_waiting_input() {
    while (bios_key_waiting()) bios_key_read();
    discard_wheel_notches();
}

} // namespace

void append_control(WindowRecord& window, Control& record, uint16_t kind) {
    record.kind = kind;
    record.next = nullptr;
    Control* last = &window.head;
    while (last->next != nullptr) last = last->next;
    last->next = &record;
}

bool open_window(WindowRecord& window, Rect content, uint16_t style) {
    const int16_t l = content.left, t = content.top, r = content.right, b = content.bottom;
    set_rect(window.saved, at(l, -1), at(t, -1), at(r, 1 + shadow), at(b, 1 + shadow));
    discard_waiting_input();
    window.head = {kind_window, nullptr};
    window.background = nullptr;
    const long width = long{window.saved.right} - window.saved.left + 1;
    const long height = long{window.saved.bottom} - window.saved.top + 1;
    if (width <= 0 || height <= 0) return false;
    auto* image = static_cast<uint8_t*>(dos_alloc(image_header + size_t(width) * size_t(height)));
    if (image == nullptr) return false;
    window.background = image;

    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    s.get_image(window.saved.left, window.saved.top, window.saved.right, window.saved.bottom, image);
    const uint16_t colour = (style & window_light_grey) != 0 ? ui_light_grey() : ui_white();
    s.fill_rect(at(l, -1), at(t, -1), at(r, 1), at(b, 1), colour);
    s.frame_rect(at(l, -1), at(t, -1), at(r, 1), at(b, 1), ui_black());
    s.fill_rect(at(r, 1), at(t, shadow), at(r, 1 + shadow), at(b, 2), ui_black());
    s.fill_rect(at(l, 1 + shadow), at(b, 2), at(r, 1 + shadow), at(b, 1 + shadow), ui_black());
    ++windows_open;
    return true;
}

void close_window(WindowRecord& window) {
    // Notches turned over the window are not for what lies under it.
    discard_wheel_notches();
    if (window.background == nullptr) return;
    {
        const PointerHidden hidden;
        screen_driver.put_image(window.saved.left, window.saved.top, window.background, kstv_raster_copy);
    }
    dos_free(window.background);
    window.background = nullptr;
    --windows_open;
}

uint16_t open_window_count() { return windows_open; }

void make_desktop_window() {
    const KstvScreenTable& table = *screen_driver.table;
    desktop_window.head = {kind_window, nullptr};
    set_rect(desktop_window.saved, 0, 0, static_cast<int16_t>(table.screen_width - 1),
             static_cast<int16_t>(table.screen_height - 1));
    desktop_window.background = nullptr;
}
