/*
 * Shows the clipboard picture in a window with its size and four buttons. The preview is one
 * memory image that is refilled from the clipboard and put on the screen whole. Each press is
 * handled in a loop that calls the import or export command or empties the clipboard, and show
 * brings the buttons, preview and size line up to date after a change. The controls must be laid
 * out before the first show, and the preview must outlast the loop.
 */
#include "commands/clipboard_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "abi/picture_info.h"
#include "commands/clipboard_export.h"
#include "commands/clipboard_import.h"
#include "imagemem/bitmap.h"
#include "paint/selection_commands.h"
#include "paint/selection_menu.h"
#include "platform/dos_memory.h"
#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

constexpr uint16_t msg_clear = 5, msg_import = 12, msg_export = 13, msg_clipboard = 75,
                   msg_empty_clipboard = 77, msg_done = 106;

constexpr Rect content = {32, 32, 316, 320};
constexpr uint16_t preview_width = 256, preview_height = 208;
constexpr size_t preview_header = 4; // width - 1 and height - 1, 16 bits each
// The image takes 4 + 256 * 208 = 53252 bytes.
constexpr size_t preview_size = preview_header + size_t{preview_width} * preview_height;

// The preview as a screen image, filled with the interface white.
uint8_t* new_preview() {
    // The caller owns the image and returns it with dos_free.
    auto* image = static_cast<uint8_t*>(dos_alloc(preview_size));
    if (image == nullptr) return nullptr;
    // The header holds 255 and 207. fill_preview writes only behind it, so it is set once.
    const uint16_t header[2] = {preview_width - 1, preview_height - 1};
    std::memcpy(image, header, sizeof header);
    std::memset(image + preview_header, static_cast<uint8_t>(ui_white()), preview_size - preview_header);
    return image;
}

// The mask belongs to the picture and goes with it.
void release_clipboard() {
    clipboard.picture = bitmap_release(clipboard.picture);
    clipboard.mask.reset();
}

struct ClipboardWindow {
    WindowRecord window{};
    Label title{}, size_line{};
    Button done{}, import{}, export_file{}, clear{};
    char size_text[2 * message_size]{};
    uint8_t* preview = nullptr;

    void lay_out() {
        add_label(window, title, at(content.left, 8), at(content.top, 10), message(msg_clipboard),
                  control_enabled);
        add_button_row(
            window, content,
            {{done, msg_done}, {import, msg_import}, {export_file, msg_export}, {clear, msg_clear}});
        // The label is added while size_text has no text yet; show writes the buffer first and
        // draws the label after that.
        add_label(window, size_line, at(content.left, 8), at(content.top, 248), size_text, control_enabled);
        const PointerHidden hidden;
        // The frame lies one pixel outside the image: 256 columns from offset 8 end at 263 and 208
        // rows from 30 end at 237, so its sides are at 7 and 264, 29 and 238.
        screen_driver.frame_rect(at(content.left, 7), at(content.top, 29), at(content.left, 264),
                                 at(content.top, 238), ui_black());
        sunken_panel(at(content.left, 6), at(content.top, 28), at(content.left, 265), at(content.top, 239));
    }

    // The preview rows: black, with the clipboard's top-left pixels over it.
    void fill_preview() {
        const Bitmap* picture = clipboard.picture;
        for (uint16_t y = 0; y < preview_height; ++y) {
            uint8_t* row = preview + preview_header + size_t{y} * preview_width;
            // Every row is blacked first, so nothing of an earlier, larger picture remains where
            // the present one does not reach.
            std::memset(row, static_cast<uint8_t>(ui_black()), preview_width);
            if (picture == nullptr || y >= picture->height) continue;
            // A picture 300 pixels wide is cut to 256; one 100 wide fills 100 and leaves 156
            // black.
            const uint16_t width = std::min(picture->width, preview_width);
            std::memcpy(row, bitmap_get_row(y, clipboard.picture), width);
        }
    }

    // The blanks after the size lengthen the text, so that it reaches over more of a longer one
    // drawn there before.
    void write_size_line() {
        const Bitmap* picture = clipboard.picture;
        if (picture == nullptr)
            std::snprintf(size_text, sizeof size_text, "%s", message(msg_empty_clipboard));
        else
            std::snprintf(size_text, sizeof size_text, "%u x %u         ",
                          static_cast<unsigned>(picture->width), static_cast<unsigned>(picture->height));
    }

    void show() {
        const uint16_t flag = clipboard.picture != nullptr ? control_enabled : control_shown_disabled;
        // Both buttons follow the clipboard on every show, so an import enables them and a clear
        // disables them.
        export_file.enabled = clear.enabled = flag;
        draw_button(export_file);
        draw_button(clear);
        fill_preview();
        {
            // The inner block ends the life of this object as soon as the image is drawn.
            const PointerHidden hidden;
            screen_driver.put_image(at(content.left, 8), at(content.top, 30), preview, kstv_raster_copy);
        }
        write_size_line();
        draw_label(size_line);
    }

    void run() {
        for (;;) {
            // Buttons are told apart by address, so the window's Button members must stay where
            // they are while it is open.
            const Button* pressed = next_dialog_press(window).button;
            if (pressed == &done) return;
            if (pressed == &import) {
                import_clipboard();
                // Drawn again whatever import_clipboard returned, since a failed read can have
                // emptied the clipboard too.
                show();
            } else if (pressed == &export_file) {
                // Exporting does not change the clipboard, so nothing is redrawn.
                export_clipboard();
            } else if (pressed == &clear) {
                // Nothing is left to paste.
                release_clipboard();
                set_paste_entry(false);
                show();
            } else {
                beep();
            }
        }
    }
};

} // namespace

void clipboard_window() {
    ClipboardWindow shown;
    // Allocated before the window opens, so that a shortage of memory leaves no window to close.
    shown.preview = new_preview();
    if (shown.preview == nullptr) {
        error_box(error_no_memory);
        return;
    }
    if (!open_window(shown.window, content, window_light_grey)) {
        beep();
        dos_free(shown.preview);
        return;
    }
    shown.lay_out();
    shown.show();
    shown.run();
    // The window goes first and the preview last; the failure path above frees the preview as
    // well.
    close_window(shown.window);
    dos_free(shown.preview);
}
