/*
 * Turns a menu position into an entry of the line-width table and keeps the check mark on the
 * chosen width.
 */
#include "commands/line_width_command.h"

#include "imageops/line_width.h"
#include "ui/menu_static.h"

// One Extra-menu entry per width of the table, in its order.
static_assert(extra_last_line_width - extra_first_line_width + 1 == line_width_entry_count);

void set_line_width(uint16_t index, uint16_t) {
    // The range test comes before the subtraction, which would otherwise wrap for an index below
    // the first width entry.
    if (index < extra_first_line_width || index > extra_last_line_width) return;
    if (!line_width_choose(static_cast<uint16_t>(index - extra_first_line_width))) return;
    show_line_width_marks();
}

void show_line_width_marks() {
    const uint16_t chosen = line_width_entry();
    for (uint16_t entry = 0; entry < line_width_entry_count; ++entry)
        set_entry_state(extra_menu, static_cast<uint16_t>(extra_first_line_width + entry),
                        entry == chosen ? marker_checked : marker_enabled);
}
