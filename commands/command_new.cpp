/*
 * Creates a blank picture from the New dialog's choice. new_command first prepares the current
 * palette, then creates the bitmap and has fill_blank write its rows; the program's state says a
 * picture is open only once all of that has worked. The screen set-up and the canvas drawing come
 * last, when picture, palette and name are in place.
 */
#include "commands/command_new.h"

#include <cstring>

#include "abi/picture_info.h"
#include "commands/command_state.h"
#include "commands/new_dialog.h"
#include "files/picture_palette.h"
#include "imagemem/bitmap.h"
#include "paint/tool_state.h"
#include "platform/dos_memory.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "screen/pointer_shapes.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

constexpr uint16_t msg_illegal_size = 49;
constexpr uint8_t blank_pixel = 255;

// Every row of the picture set to the blank pixel value; false when no
// row buffer can be had.
bool fill_blank(Bitmap* bitmap) {
    auto* row = static_cast<uint8_t*>(dos_alloc(bitmap->width));
    if (row == nullptr) return false;
    std::memset(row, blank_pixel, bitmap->width);
    bool stored = true;
    // One row buffer serves the whole picture. The loop ends at the first row that cannot be
    // stored, and the buffer is freed either way.
    for (uint16_t y = 0; y < bitmap->height && stored; ++y) stored = bitmap_put_row(row, y, bitmap);
    dos_free(row);
    return stored;
}

} // namespace

void new_picture_palette(uint8_t* palette, uint16_t count) {
    uint16_t length = 0;
    void* found = res_load("CMAP", resource_any_id, resource_file, &length);
    if (found != nullptr && length >= PICTURE_PALETTE_SIZE) {
        std::memcpy(palette, found, PICTURE_PALETTE_SIZE);
    } else {
        std::memset(palette, 0, PICTURE_PALETTE_SIZE);
        // The step is a whole number: 16 colours give 256 / 16 = 16, so the greys run 0, 16, up to
        // 240, and 256 colours give 0 to 255. Entries past count stay black from the memset.
        for (uint16_t i = 0; i < count; ++i) std::memset(palette + 3 * i, 256 / count * i, 3);
    }
    dos_free(found);
}

void new_command() {
    if (app_state.picture_open != 0) return;
    NewPictureChoice choice{};
    if (!new_dialog(&choice)) return;
    if (!new_size_allowed(choice.width) || !new_size_allowed(choice.height)) {
        message_box(message(msg_illegal_size));
        return;
    }
    busy_pointer();
    const auto count = static_cast<uint16_t>(1u << choice.depth);
    new_picture_palette(current_palette, count);
    uint8_t remap[palette_entries];
    // Unsorted when no working copy can be had: any order serves a blank picture.
    sort_picture_palette(current_palette, count, config_block.sort_palette != 0, remap);
    complete_palette(current_palette, count);
    picture = bitmap_create(choice.width, choice.height, choice.depth, 0);
    const bool blank = picture != nullptr && fill_blank(picture);
    arrow_pointer();
    // Covers a bitmap that could not be created as well as one that could not be filled. The
    // current palette has already been replaced by then.
    if (!blank) {
        picture = bitmap_release(picture);
        error_box(error_no_memory);
        return;
    }
    app_state.picture_open = 0xFF;
    // The empty name marks the picture as untitled, which makes save_command refuse until Save as
    // has named it.
    picture_name[0] = '\0';
    file_command_hooks.picture_setup();
    show_canvas();
}
