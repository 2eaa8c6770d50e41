#include "ui/menu_colour.h"

#include <cstring>

#include "platform/dos_memory.h"
#include "ui/drawing.h"
#include "ui/font_glyph.h"
#include "resources/messages.h"

namespace {

constexpr int swatch = 8;
constexpr int swatch_image_size = 4 + swatch * swatch;
constexpr uint16_t columns = 8, rows = 32;
constexpr int background_width = 72, background_height = 288;
constexpr uint16_t msg_both_colours = 108, msg_left_colour = 109, msg_right_colour = 110;

MenuEntry entries[colour_menu_entries];
MenuCell cells[colour_menu_entries];
uint8_t swatch_images[colour_menu_entries][swatch_image_size];
const uint16_t* left = nullptr;
const uint16_t* right = nullptr;
// One-bit 8 x 8 icons of a message's first character, made when asked.
uint8_t mark_icon[4 + swatch];

void put_size(uint8_t* image, int width, int height) {
    image[0] = static_cast<uint8_t>((width - 1) & 0xFF);
    image[1] = static_cast<uint8_t>((width - 1) >> 8);
    image[2] = static_cast<uint8_t>((height - 1) & 0xFF);
    image[3] = static_cast<uint8_t>((height - 1) >> 8);
}

const uint8_t* glyph_icon(uint16_t slot) {
    const auto c = static_cast<unsigned char>(message(slot)[0]);
    put_size(mark_icon, swatch, swatch);
    std::memcpy(mark_icon + 4, font_glyph(c), swatch);
    return mark_icon;
}

const uint8_t* drawing_colour_mark(uint16_t index, uint16_t question) {
    const bool is_left = left != nullptr && *left == index;
    const bool is_right = right != nullptr && *right == index;
    if (question == 0) return is_left || is_right ? mark_icon : nullptr;
    if (is_left && is_right) return glyph_icon(msg_both_colours);
    if (is_left) return glyph_icon(msg_left_colour);
    if (is_right) return glyph_icon(msg_right_colour);
    return nullptr;
}

uint8_t* make_background() {
    const size_t size = 4 + size_t{background_width} * background_height;
    auto* image = static_cast<uint8_t*>(dos_alloc(size));
    if (image == nullptr) return nullptr;
    put_size(image, background_width, background_height);
    std::memset(image + 4, static_cast<int>(ui_white()), size - 4);
    for (int i = 0; i < colour_menu_entries; ++i)
        for (int y = 0; y < swatch; ++y)
            std::memset(image + 4 + (9 * (i / columns) + y) * background_width + 9 * (i % columns), i,
                        swatch);
    return image;
}

} // namespace

Menu colour_menu = {colour_menu_entries, menu_swatch_grid, columns, rows, " Colour", nullptr, entries};

void build_colour_menu(const uint8_t* palette, MenuHandler choose, const uint16_t* left_colour,
                       const uint16_t* right_colour) {
    left = left_colour;
    right = right_colour;
    for (uint16_t i = 0; i < colour_menu_entries; ++i) {
        put_size(swatch_images[i], swatch, swatch);
        std::memset(swatch_images[i] + 4, i, swatch * swatch);
        cells[i] = {cell_screen_image, 0, drawing_colour_mark, swatch_images[i], {0, 0, 0}};
        entries[i] = {" ", choose, &cells[i]};
    }
    update_colour_cells(palette);
    dos_free(const_cast<uint8_t*>(colour_menu.background));
    colour_menu.background = make_background();
    colour_menu.count = colour_menu_entries;
}

void update_colour_cells(const uint8_t* palette) {
    for (int i = 0; i < colour_menu_entries; ++i) std::memcpy(cells[i].rgb, palette + 3 * i, 3);
}

void clear_colour_marks() {
    for (MenuCell& cell : cells) cell.marked = 0;
}

void limit_colour_menu(uint16_t count) {
    colour_menu.count = count < colour_menu_entries ? count : colour_menu_entries;
}
