#include "paint/text_tool.h"

#include "paint/text_font_table.h"
#include "paint/text_menu.h"
#include "paint/tool_dispatch.h"
#include "document/document.h"
#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "screen/pointer_shapes.h"

namespace {

// No entry, no font loaded, left alignment.
constexpr TextState idle_text_state = {0, 0,  0, -1,     {nullptr, 0}, align_left, 0,
                                       0, {}, 0, {0, 0}, {0, 0},       false,      nullptr};

int size_index(uint16_t point_size) {
    for (uint16_t i = 0; i < point_size_count; ++i)
        if (point_sizes[i] == point_size) return i;
    return -1;
}

// Disabled unless the family has the size; checked for the current one.
void mark_sizes(uint8_t family) {
    for (uint16_t i = 0; i < point_size_count; ++i) {
        char marker = marker_disabled;
        if (find_font(family, point_sizes[i]) >= 0)
            marker = i == text_state.size ? marker_checked : marker_enabled;
        set_entry_state(text_menu, static_cast<uint16_t>(text_menu_first_size + i), marker);
    }
}

} // namespace

TextState text_state = idle_text_state;

void forget_loaded_font() {
    dos_free(const_cast<uint8_t*>(text_state.font.bytes));
    text_state.font = {nullptr, 0};
    text_state.loaded = -1;
}

void choose_alignment(uint16_t entry, uint16_t) {
    if (app_state.picture_open == 0 || entry > align_right) return;
    end_text();
    set_entry_state(text_menu, text_state.alignment, marker_enabled);
    set_entry_state(text_menu, entry, marker_checked);
    text_state.alignment = entry;
}

void choose_size(uint16_t entry, uint16_t) {
    if (app_state.picture_open == 0 || entry < text_menu_first_size ||
        entry >= text_menu_first_size + point_size_count)
        return;
    text_state.size = static_cast<uint16_t>(entry - text_menu_first_size);
    choose_family(text_state.family, 0);
}

void choose_family(uint16_t entry, uint16_t) {
    if (app_state.picture_open == 0 || font_table.count == 0 || entry >= font_table.family_count) return;
    end_text();
    if (text_state.family < fonts_menu.count) set_entry_state(fonts_menu, text_state.family, marker_enabled);
    set_entry_state(fonts_menu, entry, marker_checked);
    text_state.family = entry;
    forget_loaded_font();
    const uint8_t family = font_table.families[entry];
    int font = find_font(family, point_sizes[text_state.size]);
    if (font < 0) {
        font = first_font_of(family);
        const int size = size_index(font_table.fonts[font].point_size);
        if (size >= 0) text_state.size = static_cast<uint16_t>(size);
    }
    text_state.chosen = static_cast<uint16_t>(font);
    load_font();
    mark_sizes(family);
}

bool load_font() {
    if (font_table.count == 0 || text_state.chosen >= font_table.count) return false;
    if (text_state.loaded == text_state.chosen) return true;
    busy_pointer();
    forget_loaded_font();
    uint16_t length = 0;
    void* data = res_load("FONT", font_table.fonts[text_state.chosen].id, resource_file, &length);
    const FontData font = {static_cast<const uint8_t*>(data), length};
    if (font_is_sound(font)) {
        text_state.font = font;
        text_state.loaded = static_cast<int16_t>(text_state.chosen);
    } else {
        dos_free(data);
    }
    arrow_pointer();
    return text_state.loaded >= 0;
}

void reset_text_for_picture() {
    forget_loaded_font();
    dos_free(text_state.saved_image);
    text_state = idle_text_state;
    if (font_table.family_count == 0) return;
    for (uint16_t i = 0; i < point_size_count; ++i)
        if (find_font(font_table.families[0], point_sizes[i]) >= 0) {
            text_state.size = i;
            break;
        }
    choose_family(0, 0);
}

void install_text_tool() { set_text_menu_handlers(choose_alignment, choose_size, choose_family); }
