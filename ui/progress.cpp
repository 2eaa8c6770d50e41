#include "ui/progress.h"

#include <new>

#include "platform/dos_memory.h"
#include "screen/coordinate.h"
#include "ui/drawing.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

constexpr int half_width = 95;
constexpr int half_height = 41;
constexpr int text_x = 8;
constexpr uint8_t full_block = 219;

uint16_t last_length = 0; // shared by every box

// The content rectangle's corner: the frame is one pixel outside it.
int16_t content_left(ProgressHandle h) { return at(h->saved.left, 1); }
int16_t content_top(ProgressHandle h) { return at(h->saved.top, 1); }

} // namespace

ProgressHandle progress_open(const char* text, bool abortable) {
    void* block = dos_alloc(sizeof(WindowRecord));
    if (block == nullptr) return nullptr;
    auto* handle = new (block) WindowRecord{};
    const KstvScreenTable& table = *screen_driver.table;
    const int cx = table.screen_width / 2, cy = table.screen_height / 2;
    const Rect content = {static_cast<int16_t>(cx - half_width), static_cast<int16_t>(cy - half_height),
                          static_cast<int16_t>(cx + half_width), static_cast<int16_t>(cy + half_height)};
    if (!open_window(*handle, content, window_light_grey)) {
        dos_free(block);
        return nullptr;
    }
    const int16_t l = content.left, t = content.top;
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    s.draw_text(at(l, text_x), at(t, 10), ui_black(), ui_light_grey(), message(msg_wait));
    s.draw_text(at(l, text_x), at(t, 26), ui_black(), ui_light_grey(), text);
    sunken_panel(at(l, 7), at(t, 37), at(l, 183), at(t, 52));
    if (abortable) s.draw_text(at(l, text_x), at(t, 58), ui_black(), ui_light_grey(), message(msg_hit_esc));
    return handle;
}

void progress_update(ProgressHandle handle, uint32_t done, uint32_t total) {
    if (handle == nullptr || total == 0) return;
    const uint64_t blocks = uint64_t{done} * (progress_blocks + 1) / total;
    const auto length = static_cast<uint16_t>(blocks < progress_blocks ? blocks : progress_blocks);
    if (length == last_length) return;
    char bar[progress_blocks + 1];
    for (uint16_t i = 0; i < length; ++i) bar[i] = static_cast<char>(full_block);
    bar[length] = '\0';
    {
        const PointerHidden hidden;
        screen_driver.draw_text(at(content_left(handle), 16), at(content_top(handle), 42), ui_grey(),
                                ui_light_grey(), bar);
    }
    last_length = length;
}

void progress_close(ProgressHandle handle) {
    if (handle == nullptr) return;
    close_window(*handle);
    handle->~WindowRecord();
    dos_free(handle);
}
