#include "ui/dialog_keys.h"

#include "platform/bios_keyboard.h"
#include "screen/keys.h"
#include "ui/edit_field.h"

void dialog_keys(WindowRecord& window) {
    if (!bios_key_waiting()) return;
    const uint16_t key = read_key();
    if (key == 0) return; // taken by the key hook
    int buttons = 0;
    for (Control* c = window.head.next; c != nullptr; c = c->next) {
        if (c->kind != kind_button) continue;
        ++buttons;
        const Rect& r = reinterpret_cast<Button*>(c)->rect;
        if ((buttons == 1 && key == key_enter) || (buttons == 2 && key == key_escape))
            push_back_click({static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1)});
    }
    for (Control* c = window.head.next; c != nullptr; c = c->next) {
        auto* field = reinterpret_cast<EditField*>(c);
        if (c->kind == kind_edit_field && field->focus != 0) edit_field_key(*field, key);
    }
}
