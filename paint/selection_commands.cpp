#include "paint/selection_commands.h"

#include <utility>

#include "imagemem/bitmap.h"
#include "paint/canvas_clip.h"
#include "paint/selection_float.h"
#include "paint/selection_mask.h"
#include "paint/selection_menu.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

constexpr uint16_t msg_clipboard_too_large = 54;

bool selection_at_hand() { return app_state.picture_open != 0 && app_state.selection_floating != 0; }

void empty_clipboard() {
    clipboard.picture = bitmap_release(clipboard.picture);
    clipboard.mask.reset();
}

Bitmap* copy_of(Bitmap* source, uint16_t depth) {
    Bitmap* copy = bitmap_create(source->width, source->height, depth, 0);
    if (copy != nullptr) copy_image(copy, source);
    return copy;
}

// Drops the selection and leaves its pixels in the right-button colour.
void drop_and_erase() {
    const Rect rect = selection.rect;
    std::unique_ptr<SelectionMask> enclosed;
    if (selection.mask != nullptr) enclosed = std::make_unique<SelectionMask>(inverted_mask(*selection.mask));
    drop_selection();
    const uint16_t colour = drawing_colours.right;
    const HiddenPointer hidden;
    if (enclosed == nullptr) {
        screen_driver.fill_rect(rect.left, rect.top, rect.right, rect.bottom, colour);
        return;
    }
    for (int y = 0; y < enclosed->height; ++y)
        for (int x = 0; x < enclosed->width; ++x)
            if (enclosed->outside(x, y))
                screen_driver.put_pixel(static_cast<int16_t>(rect.left + x),
                                        static_cast<int16_t>(rect.top + y), colour);
}

} // namespace

bool copy_command() {
    if (!selection_at_hand()) return false;
    set_paste_entry(true);
    empty_clipboard();
    clipboard.picture = copy_of(selection.image, picture->depth);
    if (clipboard.picture == nullptr) {
        error_box(error_no_memory);
        set_paste_entry(false);
        return false;
    }
    if (selection.mask != nullptr) clipboard.mask = std::make_unique<SelectionMask>(*selection.mask);
    return true;
}

void cut_command() {
    if (!selection_at_hand() || !copy_command()) return;
    drop_and_erase();
}

void clear_command() {
    if (!selection_at_hand()) return;
    drop_and_erase();
}

void paste_command() {
    if (app_state.picture_open == 0 || clipboard.picture == nullptr) return;
    end_text_entry();
    drop_floating_selection();
    const Rect& window = canvas_place.window;
    const int view_width = window.right - window.left + 1, view_height = window.bottom - window.top + 1;
    if (clipboard.picture->width >= view_width || clipboard.picture->height >= view_height) {
        message_box(message(msg_clipboard_too_large));
        return;
    }
    commit_canvas();
    Bitmap* image = copy_of(clipboard.picture, clipboard.picture->depth);
    if (image == nullptr) {
        error_box(error_no_memory);
        return;
    }
    std::unique_ptr<SelectionMask> mask;
    if (clipboard.mask != nullptr) mask = std::make_unique<SelectionMask>(*clipboard.mask);
    const Rect rect{window.left, window.top, static_cast<int16_t>(window.left + image->width - 1),
                    static_cast<int16_t>(window.top + image->height - 1)};
    if (!lift_selection(image, rect, std::move(mask))) {
        bitmap_release(image);
        error_box(error_no_memory);
        return;
    }
    xor_selection_frame();
    place_selection();
    app_state.modified = -1;
}

void cut_entry(uint16_t, uint16_t) { cut_command(); }
void copy_entry(uint16_t, uint16_t) { copy_command(); }
void paste_entry(uint16_t, uint16_t) { paste_command(); }
void clear_entry(uint16_t, uint16_t) { clear_command(); }

void reset_selection() { forget_selection(); }

void reset_clipboard() { empty_clipboard(); }
