#include "app/history_keys.h"

#include "app/canvas_view.h"
#include "document/document.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "screen/events.h"

namespace {

// Character codes of the keys; the scan code differs between keyboards
// and scripts, so only the character counts.
constexpr uint8_t ctrl_y = 25;
constexpr uint8_t ctrl_z = 26;

uint8_t waiting_character() { return static_cast<uint8_t>(bios_key_peek() & 0xFF); }

} // namespace

bool history_key_waiting() {
    if (!bios_key_waiting()) return false;
    const uint8_t code = waiting_character();
    return code == ctrl_z || code == ctrl_y;
}

void history_key_pass() {
    if (!history_key_waiting()) return;
    const uint8_t code = waiting_character();
    bios_key_read();
    if (app_state.picture_open == 0) {
        beep();
        return;
    }
    end_text_entry();
    drop_floating_selection();
    commit_canvas();
    UndoKind kind = UndoKind::pixels;
    const UndoResult result = code == ctrl_z ? undo_step(kind) : redo_step(kind);
    if (result != UndoResult::done) {
        beep();
        return;
    }
    app_state.modified = -1;
    if (kind == UndoKind::palette)
        show_new_palette();
    else
        show_canvas();
}
