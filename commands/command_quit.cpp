#include "commands/command_quit.h"

#include "commands/command_close.h"
#include "document/document.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

constexpr uint16_t msg_quit_question = 36;

} // namespace

void quit_command() {
    if (app_state.picture_open != 0 && app_state.modified != 0) {
        const uint16_t answer = save_changes_prompt(message(msg_quitting));
        if (answer == answer_cancel) return;
        if (answer == answer_yes && !save_for_prompt()) return;
        if (answer != answer_none) {
            app_state.running = 0;
            return;
        }
    }
    // Also when the save question could not be shown: quit only on "Ok".
    if (confirm_box(message(msg_quit_question), "") == 1) app_state.running = 0;
}
