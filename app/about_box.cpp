/*
 * Draws a box with a picture, the credits and facts about the machine, and prints the version line
 * when the program ends. The box loads a one-bit picture from the resource file, checks its
 * length, inverts its bits and turns it into a screen image for the driver. It then waits for its
 * one button and frees the picture. Both the box and the exit screen patch the configured version
 * into the same shared text line before showing it.
 */
#include "app/about_box.h"

#include <cstdio>
#include <cstring>

#include "app/banner.h"
#include "document/document.h"
#include "platform/dos_memory.h"
#include "platform/text_screen.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/window.h"

// Writable because put_version overwrites the version characters of the first line in place. Each
// row holds at most 27 characters and a NUL.
char about_lines[6][28] = {
    "Kestrane 256 version 0.0a", "A paint program for 256", "colours, on DOS machines",
    "and their stand-ins.",      "(c) the Kestrane 256",    "developers",
};

namespace {

constexpr uint16_t damaged_resource_file = 0x4001;
constexpr int line_length = 27;
constexpr int picture_header = 4;

uint16_t word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// A screen image of the one-bit picture: set bits black, clear white.
uint8_t* picture_image(const uint8_t* bits, int width, int height) {
    // The caller frees the image with dos_free; null means there was no memory for it.
    auto* image = static_cast<uint8_t*>(dos_alloc(4 + size_t(width) * size_t(height)));
    if (image == nullptr) return nullptr;
    // The resource starts with width - 1 and height - 1 as 16-bit words, just as a screen image
    // does, so the header is copied unchanged.
    std::memcpy(image, bits, 4);
    const int stride = (width + 7) / 8;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Bit 7 is the leftmost pixel: x = 10 tests mask 0x20 in the row's second byte.
            const bool set = (bits[picture_header + y * stride + x / 8] & (0x80 >> (x % 8))) != 0;
            image[4 + y * width + x] = static_cast<uint8_t>(set ? ui_black() : ui_white());
        }
    return image;
}

// Reads the open picture, so call it only while one is open.
const char* image_memory_name() {
    switch (picture->back_end) {
    case BITMAP_BACK_END_XMS:
        return "XMS";
    case BITMAP_BACK_END_EMS:
        return "EMS";
    default:
        return "DOS";
    }
}

void draw_line_of_text(int16_t x, int16_t y, const char* text) {
    screen_driver.draw_text(x, y, ui_black(), ui_light_grey(), text);
}

void draw_contents(const Rect& r, const uint8_t* bits, int width, int height) {
    const PointerHidden hidden;
    uint8_t* image = picture_image(bits, width, height);
    // Without memory for the image the box still appears, only lacking its picture.
    if (image != nullptr) {
        screen_driver.put_image(r.left, at(r.bottom - height - 1), image, kstv_raster_copy);
        dos_free(image);
    }
    sunken_panel(at(r.left + 16), at(r.top + 16), at(r.right - 16), at(r.top + 104));
    for (int i = 0; i < 6; ++i) {
        const int n = static_cast<int>(strnlen(about_lines[i], line_length));
        // Characters are 8 pixels wide: 25 of them take 200 of the box's 368 pixels, leaving 84 on
        // the left.
        draw_line_of_text(at(r.left + (r.right - r.left - 8 * n) / 2), at(r.top + 28 + 12 * i),
                          about_lines[i]);
    }
    char facts[4][48] = {};
    std::snprintf(facts[0], sizeof facts[0], "%lu bytes", static_cast<unsigned long>(dos_free_memory()));
    // A configured processor of 386 reads "80386 processor".
    std::snprintf(facts[1], sizeof facts[1], "80%u %s", unsigned{config_block.processor}, "processor");
    std::snprintf(facts[2], sizeof facts[2], "%.24s", screen_driver.table->name);
    const int count = app_state.picture_open != 0 ? 4 : 3;
    if (count == 4) std::snprintf(facts[3], sizeof facts[3], "%s image memory", image_memory_name());
    for (int i = 0; i < count; ++i) {
        const int n = static_cast<int>(std::strlen(facts[i]));
        // Right-aligned, each line ending 16 pixels inside the box's right edge.
        draw_line_of_text(at(r.right - 8 * n - 16), at(r.bottom - 79 + 10 * i), facts[i]);
    }
}

// Until "Ok" is pressed (or chosen with Enter); every other press beeps.
void run_dialog(WindowRecord& window, Button& ok) {
    while (next_dialog_press(window).button != &ok) beep();
}

} // namespace

void put_version(char* line) {
    char* v = std::strstr(line, " version ");
    // The nine characters of " version " plus digit, point, digit and letter make 13; a shorter
    // tail is left alone. The search text itself is never changed, so later calls find the same
    // place.
    if (v == nullptr || std::strlen(v) < 13) return;
    v[9] = static_cast<char>('0' + config_block.version_major);
    v[11] = static_cast<char>('0' + config_block.version_minor);
    v[12] = static_cast<char>(config_block.version_letter);
}

void about_box() {
    uint16_t length = 0;
    auto* bits = static_cast<uint8_t*>(res_load("UNI_", resource_any_id, resource_file, &length));
    if (bits == nullptr || length < picture_header) {
        dos_free(bits);
        error_box(damaged_resource_file);
        return;
    }
    const int width = word(bits) + 1, height = word(bits + 2) + 1;
    // Rows are padded to whole bytes: 100 x 50 pixels need 13 * 50 + 4 = 654 bytes. This check
    // keeps picture_image inside the loaded block.
    if (length < picture_header + (width + 7) / 8 * height) {
        dos_free(bits);
        error_box(damaged_resource_file);
        return;
    }
    // Skips the header, whose size words must stay as they are. Pixels stored as clear bits thus
    // come out black.
    for (uint16_t k = picture_header; k < length; ++k) bits[k] = static_cast<uint8_t>(~bits[k]);

    const Rect r = {48, 56, 416, at(149 + height)};
    put_version(about_lines[0]);
    WindowRecord window{};
    if (!open_window(window, r, window_light_grey)) {
        dos_free(bits);
        beep();
        return;
    }
    draw_contents(r, bits, width, height);
    Button ok{};
    button_rect(ok.rect, message(msg_ok), at(r.right - 8 * 2 - 32), at(r.bottom - 23));
    add_button(window, ok, message(msg_ok), control_enabled);
    run_dialog(window, ok);
    close_window(window);
    dos_free(bits);
}

void show_exit_screen() {
    text_screen_clear();
    text_screen_print_line(program_banner);
    // Patched here too, since the box may never have been opened.
    put_version(about_lines[0]);
    text_screen_print_line(about_lines[0]);
}
