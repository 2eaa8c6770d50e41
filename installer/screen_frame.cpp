#include "installer/screen_frame.h"

#include <cstdio>

#include "platform/console/console.h"
#include "resources/config_block.h"

void draw_page_title(const char* product, const char* page_name) {
    console_clear(attribute_normal);
    console_set_cursor(title_row, 1);
    console_fill(' ', attribute_inverse, console_columns);
    char heading[64];
    std::snprintf(heading, sizeof heading, "   %s installer version %d.%d", product, config_version_major,
                  config_version_minor);
    console_write(heading, attribute_inverse);
    if (page_name != nullptr) {
        console_set_cursor(title_row, page_name_column);
        console_write(page_name, attribute_inverse);
    }
}

void draw_status_line(const char* text, unsigned char attribute) {
    console_set_cursor(status_row, 1);
    console_fill(' ', attribute_normal, console_columns);
    console_write(text, attribute);
}

void hide_cursor() { console_set_cursor(console_rows + 1, 1); }
