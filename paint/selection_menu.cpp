#include "paint/selection_menu.h"

#include <cstdint>

#include "ui/menu_static.h"

namespace {

constexpr uint16_t any_selection_entries[] = {edit_cut, edit_copy, edit_clear};
constexpr uint16_t rectangle_only_entries[] = {
    edit_invert, edit_flip_vertical, edit_flip_horizontal, edit_rotate_90, edit_rotate_180, edit_rotate_270,
    edit_scale,  edit_smudge,        edit_sharpen,         edit_soften,    edit_matrix,
};

char marker(bool enabled) { return enabled ? marker_enabled : marker_disabled; }

} // namespace

void set_selection_entries(SelectionEntries entries) {
    for (const uint16_t entry : any_selection_entries)
        set_entry_state(edit_menu, entry, marker(entries != SelectionEntries::none));
    for (const uint16_t entry : rectangle_only_entries)
        set_entry_state(edit_menu, entry, marker(entries == SelectionEntries::rectangle));
}

void set_paste_entry(bool enabled) { set_entry_state(edit_menu, edit_paste, marker(enabled)); }
