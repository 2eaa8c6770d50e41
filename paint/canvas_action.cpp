#include "paint/canvas_action.h"

#include <cstring>
#include <vector>

#include "document/document.h"
#include "imagemem/bitmap.h"
#include "paint/canvas_clip.h"
#include "paint/selection_float.h"
#include "paint/selection_images.h"
#include "paint/text_tool.h"

namespace {

// The canvas window as the unfinished action found it.
struct CanvasReading {
    Bitmap* image; // the window's pixels, kept between actions of one size
    Rect window;   // where it was read, and the scroll position then
    int16_t h, v;
    bool unfinished;
};

CanvasReading reading = {};
uint16_t nesting = 0;

bool same_rect(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The frame of a floating selection is XORed on the screen; it is taken
// off while the canvas is read, so the history holds picture pixels only.
class FrameOff {
public:
    FrameOff() : framed_(app_state.selection_floating != 0) { toggle(); }
    ~FrameOff() { toggle(); }
    FrameOff(const FrameOff&) = delete;
    FrameOff& operator=(const FrameOff&) = delete;

private:
    void toggle() const {
        if (framed_) xor_selection_frame();
    }
    bool framed_;
};

bool read_canvas() {
    const Rect& window = canvas_place.window;
    Bitmap*& image = reading.image;
    if (image != nullptr && (image->width != rect_width(window) || image->height != rect_height(window)))
        image = bitmap_release(image);
    if (image == nullptr) image = bitmap_create(rect_width(window), rect_height(window), 8, 0);
    if (image == nullptr) return false;
    {
        const FrameOff frame_off;
        grab_image(window, image);
    }
    reading.window = window;
    reading.h = canvas_place.h;
    reading.v = canvas_place.v;
    reading.unfinished = true;
    return true;
}

// The smallest rectangle of the window (screen coordinates) in which the
// canvas differs from the reading; false when nothing differs.
bool changed_rect(Rect& changed) {
    const Rect& window = reading.window;
    const uint16_t width = rect_width(window);
    std::vector<uint8_t> shown(width);
    bool found = false;
    const HiddenPointer hidden;
    const FrameOff frame_off;
    for (int y = 0; y < reading.image->height; ++y) {
        const auto screen_y = static_cast<int16_t>(window.top + y);
        screen_driver.get_row(window.left, screen_y, width, shown.data());
        const uint8_t* read = bitmap_get_row(y, reading.image);
        if (read == nullptr || std::memcmp(read, shown.data(), width) == 0) continue;
        int left = 0, right = width - 1;
        while (read[left] == shown[static_cast<size_t>(left)]) ++left;
        while (read[right] == shown[static_cast<size_t>(right)]) --right;
        const auto l = static_cast<int16_t>(window.left + left),
                   r = static_cast<int16_t>(window.left + right);
        if (!found) changed = {l, screen_y, r, screen_y};
        if (l < changed.left) changed.left = l;
        if (r > changed.right) changed.right = r;
        changed.bottom = screen_y;
        found = true;
    }
    return found;
}

// The reading's pixels of the changed rectangle become the newest step.
void record_change() {
    if (!same_rect(reading.window, canvas_place.window) || reading.h != canvas_place.h ||
        reading.v != canvas_place.v) {
        // The view moved under an unfinished action: its reading no
        // longer says what the picture held, so no step can be trusted.
        clear_undo_history();
        return;
    }
    Rect changed{};
    if (!changed_rect(changed)) return;
    const uint16_t width = rect_width(changed), height = rect_height(changed);
    Bitmap* held = reserve_undo_step(width, height);
    if (held == nullptr) return;
    const int left = changed.left - reading.window.left, top = changed.top - reading.window.top;
    std::vector<uint8_t> row(width);
    for (int y = 0; y < height; ++y) {
        const uint8_t* read = bitmap_get_row(top + y, reading.image);
        if (read != nullptr) std::memcpy(row.data(), read + left, width);
        bitmap_put_row(row.data(), y, held);
    }
    push_undo_step(UndoKind::pixels, held, static_cast<uint16_t>(reading.h + left),
                   static_cast<uint16_t>(reading.v + top));
}

bool settled() { return app_state.selection_floating == 0 && text_state.active == 0; }

} // namespace

CanvasAction::CanvasAction(Extent extent) : extent_(extent) {
    if (nesting++ != 0 || reading.unfinished || app_state.picture_open == 0) return;
    // Without a reading the action cannot be undone, nor can anything before it.
    if (!read_canvas()) clear_undo_history();
}

CanvasAction::~CanvasAction() {
    if (--nesting != 0 || !reading.unfinished) return;
    if (app_state.picture_open == 0) {
        reading.unfinished = false;
        return;
    }
    if (!settled() && extent_ == until_settled) return;
    record_change();
    reading.unfinished = false;
    if (!settled() && !read_canvas()) clear_undo_history();
}

void reset_canvas_history() {
    clear_undo_history();
    reading.image = bitmap_release(reading.image);
    reading.unfinished = false;
}
