// The message table: every word the program shows, by slot. Start-up
// replaces slots with the "TEXT" resources it found.
#pragma once
#include <cstdint>

#include "resources/startup_resources.h"

constexpr uint16_t message_count = startup_message_count; // 119
constexpr uint16_t message_size = startup_message_size;   // 41 characters and a NUL

// Slots named by the code that uses them.
enum MessageSlot : uint16_t {
    msg_ok = 0,
    msg_cancel = 1,
    msg_yes = 15,
    msg_no = 16,
    msg_save_changes_1 = 32,
    msg_save_changes_2 = 33,
    msg_save_changes_before = 34,
    msg_quitting = 35,
    msg_closing = 53,
    msg_bad_value = 57,
    msg_area_too_large = 58,
    msg_unknown_error = 100,
    msg_wait = 111,
    msg_hit_esc = 112,
};

// The text of a slot; an empty text for a slot past the table.
const char* message(uint16_t slot);
// Every slot back to its built-in text.
void reset_messages();
// Copies the slots that start-up found as "TEXT" resources.
void apply_message_replacements(const StartupResources& found);

// The slot of an error code's message; "Unknown error" for codes without one.
uint16_t error_slot(uint16_t code);
