#include "installer/defaults_page.h"

#include <cstdio>
#include <string>

#include "installer/edit_line.h"
#include "installer/item_actions.h"
#include "installer/item_table.h"
#include "installer/page_menu.h"
#include "installer/screen_frame.h"
#include "platform/console/console.h"
#include "platform/console/console_keys.h"
#include "platform/dos_path.h"

namespace {

constexpr int value_column = defaults_label_column + defaults_label_width;
constexpr int message_row = 24;

int item_row(int item) { return defaults_first_row + item; }

void draw_label(int item, unsigned char attribute) {
    char label[defaults_label_width + 1];
    std::snprintf(label, sizeof label, "%*s", defaults_label_width, defaults_items[item].label);
    console_set_cursor(item_row(item), defaults_label_column);
    console_write(label, attribute);
}

void draw_value(const ConfigBlock& block, int item) {
    console_set_cursor(item_row(item), value_column);
    console_fill(' ', attribute_normal, console_columns - value_column + 1);
    console_write(item_shown_value(block, defaults_items[item]).c_str(), attribute_normal);
}

void draw_help_line() {
    const char help[] = "   \x17 moves, \x11\xC4\xD9 toggles or edits, Esc aborts, F10 saves changes";
    draw_status_line(help, attribute_normal);
}

std::string current_dos_directory() {
    std::string directory;
    if (!dos_current_directory(0, &directory)) return "";
    std::string path = std::string(1, static_cast<char>('A' + dos_current_drive())) + ":\\";
    return path + directory;
}

void edit_item(ConfigBlock& block, int item) {
    const DefaultsItem& entry = defaults_items[item];
    console_set_cursor(item_row(item), defaults_edit_column);
    std::string result;
    edit_line(entry.edit_width, item_edit_text(block, entry), &result);
    item_store_edit(block, entry, result);
}

} // namespace

bool defaults_page(ConfigBlock& block) {
    const ConfigBlock on_entry = block;
    draw_page_title("Kestrane 256", page_names[0]);
    draw_help_line();
    if (!fill_resource_path(block, current_dos_directory())) {
        console_set_cursor(message_row, defaults_label_column);
        console_write("The current directory is too long for the path.", attribute_bright);
    }
    for (int item = 0; item < defaults_item_count; ++item) {
        draw_label(item, attribute_normal);
        draw_value(block, item);
    }

    int current = 0;
    for (;;) {
        draw_label(current, attribute_inverse);
        hide_cursor();
        const uint16_t key = console_read_key();
        draw_label(current, attribute_normal);
        switch (key) {
        case key_enter:
            if (item_is_edited(defaults_items[current]))
                edit_item(block, current);
            else
                item_toggle(block, defaults_items[current]);
            draw_value(block, current);
            break;
        case key_up:
            current = current == 0 ? defaults_item_count - 1 : current - 1;
            break;
        case key_down:
            current = current == defaults_item_count - 1 ? 0 : current + 1;
            break;
        case key_home:
            current = 0;
            break;
        case key_end:
            current = defaults_item_count - 1;
            break;
        case key_escape:
            block = on_entry;
            return false;
        case key_f10:
            return true;
        default:
            break;
        }
    }
}
