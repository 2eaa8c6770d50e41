#include "paint/selection_float.h"

#include <utility>

#include "imagemem/bitmap.h"
#include "paint/canvas_action.h"
#include "paint/canvas_clip.h"
#include "paint/selection_menu.h"
#include "paint/tool_dispatch.h"
#include "document/document.h"
#include "platform/bios_keyboard.h"

FloatingSelection selection = {};

namespace {

DrawMode held_mode() { return (bios_shift_flags() & shift_ctrl) != 0 ? DrawMode::and_ : DrawMode::copy; }

Point top_left(const Rect& r) { return {r.left, r.top}; }

// Moves the rectangle by (dx, dy), then back inside the canvas window
// without changing its size.
void offset_inside(Rect& r, int dx, int dy) {
    const Rect& canvas = canvas_place.window;
    int shift_x = dx, shift_y = dy;
    if (r.left + shift_x < canvas.left) shift_x = canvas.left - r.left;
    if (r.right + shift_x > canvas.right) shift_x = canvas.right - r.right;
    if (r.top + shift_y < canvas.top) shift_y = canvas.top - r.top;
    if (r.bottom + shift_y > canvas.bottom) shift_y = canvas.bottom - r.bottom;
    r = {static_cast<int16_t>(r.left + shift_x), static_cast<int16_t>(r.top + shift_y),
         static_cast<int16_t>(r.right + shift_x), static_cast<int16_t>(r.bottom + shift_y)};
}

Bitmap* grab_background(const Rect& r) {
    Bitmap* background = bitmap_create(rect_width(r), rect_height(r), 8, 0);
    if (background != nullptr) grab_image(r, background);
    return background;
}

// The selection has a new rectangle and no frame on the screen outside
// its old place: the saved canvas goes back, the canvas at the new place
// is saved and the selection is placed there.
void settle_at_new_place() {
    draw_image(selection.origin, selection.background, DrawMode::copy);
    selection.background = bitmap_release(selection.background);
    selection.background = grab_background(selection.rect);
    if (selection.background == nullptr) {
        // Nothing is saved under the new place: the selection goes into
        // the canvas there. drop_selection expects its frame on screen.
        xor_selection_frame();
        drop_selection();
        return;
    }
    selection.origin = top_left(selection.rect);
    place_selection();
}

struct NudgeKey {
    uint16_t code;
    int8_t dx, dy;
};

constexpr NudgeKey nudge_keys[] = {
    {0x4800, 0, -1}, {0x5000, 0, 1},   {0x4B00, -1, 0},  {0x7300, -1, 0}, {0x4D00, 1, 0},
    {0x7400, 1, 0},  {0x4700, -1, -1}, {0x7700, -1, -1}, {0x4900, 1, -1}, {0x8400, 1, -1},
    {0x4F00, -1, 1}, {0x7500, -1, 1},  {0x5100, 1, 1},   {0x7600, 1, 1},
};

} // namespace

void xor_selection_frame() {
    const HiddenPointer hidden;
    const Rect& r = selection.rect;
    screen_driver.xor_frame(r.left, r.top, r.right, r.bottom);
}

void place_selection() {
    if (selection.mask != nullptr)
        draw_masked(top_left(selection.rect), selection.image, held_mode(), *selection.mask);
    else
        draw_image(top_left(selection.rect), selection.image, held_mode());
    xor_selection_frame();
}

void redraw_selection() {
    xor_selection_frame();
    place_selection();
}

bool lift_selection(Bitmap* image, const Rect& rect, std::unique_ptr<SelectionMask> mask) {
    if (rect.left == rect.right || rect.top == rect.bottom) return false;
    return float_selection(image, rect, std::move(mask));
}

bool float_selection(Bitmap* image, const Rect& rect, std::unique_ptr<SelectionMask> mask) {
    forget_selection();
    selection.background = grab_background(rect);
    if (selection.background == nullptr) return false;
    selection.origin = top_left(rect);
    selection.image = image;
    selection.rect = rect;
    selection.mask = std::move(mask);
    set_selection_entries(selection.mask == nullptr ? SelectionEntries::rectangle
                                                    : SelectionEntries::freehand);
    app_state.selection_floating = 0xFF;
    xor_selection_frame();
    return true;
}

bool replace_selection(Bitmap* image, Point at) {
    xor_selection_frame();
    draw_image(selection.origin, selection.background, DrawMode::copy);
    set_selection_entries(SelectionEntries::none);
    forget_selection();
    const Rect rect = {at.x, at.y, static_cast<int16_t>(at.x + image->width - 1),
                       static_cast<int16_t>(at.y + image->height - 1)};
    if (!float_selection(image, rect)) {
        // Nothing can be saved under the new place: the new image goes
        // into the canvas there, as a drop would put it, rather than
        // being lost with the old selection.
        draw_image(at, image, held_mode());
        app_state.canvas_newer = 0xFF;
        return false;
    }
    redraw_selection();
    return true;
}

void drop_selection() {
    if (app_state.selection_floating == 0) return;
    const CanvasAction action;
    set_selection_entries(SelectionEntries::none);
    app_state.selection_floating = 0;
    xor_selection_frame();
    // The canvas under the selection comes back first, so that with Ctrl
    // the selection is ANDed into it rather than into its own pixels.
    if (selection.background != nullptr) draw_image(selection.origin, selection.background, DrawMode::copy);
    const Point at = top_left(selection.rect);
    if (selection.mask != nullptr)
        draw_masked(at, selection.image, held_mode(), *selection.mask);
    else
        draw_image(at, selection.image, held_mode());
    forget_selection();
    app_state.canvas_newer = 0xFF;
}

void forget_selection() {
    selection.background = bitmap_release(selection.background);
    selection.image = bitmap_release(selection.image);
    selection.mask.reset();
    app_state.selection_floating = 0;
}

void drag_selection(Point point, uint16_t) {
    const Rect& r = selection.rect;
    if (!point_in_rect(
            point, {r.left, r.top, static_cast<int16_t>(r.right + 1), static_cast<int16_t>(r.bottom + 1)})) {
        drop_selection();
        return;
    }
    Point at{};
    uint16_t held = get_event(at);
    snap_to_grid(at);
    while (held != 0) {
        Point next{};
        do {
            held = get_event(next);
            snap_to_grid(next);
        } while (held != 0 && same_point(next, at));
        if (same_point(next, at)) continue;
        xor_selection_frame();
        offset_inside(selection.rect, next.x - at.x, next.y - at.y);
        xor_selection_frame();
        at = next;
    }
    xor_selection_frame();
    settle_at_new_place();
}

void nudge_selection() {
    if (app_state.selection_floating == 0 || !bios_key_waiting()) return;
    const uint16_t key = bios_key_peek();
    if ((key & 0xFF) != 0) return;
    for (const NudgeKey& nudge : nudge_keys) {
        if (nudge.code != key) continue;
        bios_key_read();
        offset_inside(selection.rect, nudge.dx, nudge.dy);
        settle_at_new_place();
        return;
    }
}
