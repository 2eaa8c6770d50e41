// The message table: every word the program shows, by slot. Start-up
// replaces slots with the "TEXT" resources it found.
#pragma once
#include <cstdint>

#include "abi/picture_info.h"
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

// The program's error codes: the format modules' result codes, which the
// whole program shares, and its own above 0x4000. error_slot gives each
// one's message.
enum ErrorCode : uint16_t {
    error_none = PICTURE_OK,
    error_opening_file = PICTURE_ERROR_OPEN,
    error_creating_file = PICTURE_ERROR_CREATE,
    error_reading_file = PICTURE_ERROR_READ,
    error_writing_file = PICTURE_ERROR_WRITE,
    error_no_module = PICTURE_ERROR_NO_MODULE,
    error_cancelled = PICTURE_ERROR_CANCELLED,
    error_no_memory = PICTURE_ERROR_MEMORY, // "Error allocating memory"
    error_bad_mode = PICTURE_ERROR_BAD_MODE,
    error_bad_preview = PICTURE_ERROR_BAD_PREVIEW,
    error_too_many_colours = PICTURE_ERROR_TOO_MANY_COLOURS,
    error_bad_device = PICTURE_ERROR_BAD_DEVICE,
    error_bad_driver = PICTURE_ERROR_BAD_DRIVER,
    error_bad_data = PICTURE_ERROR_BAD_DATA,
    error_image_too_large = PICTURE_ERROR_TOO_LARGE,
    error_damaged_resource = PICTURE_ERROR_DAMAGED_RESOURCE,
    error_area_too_large = PICTURE_ERROR_AREA_TOO_LARGE,
};

// The text of a slot; an empty text for a slot past the table.
const char* message(uint16_t slot);
// Every slot back to its built-in text.
void reset_messages();
// Copies the slots that start-up found as "TEXT" resources.
void apply_message_replacements(const StartupResources& found);

// The slot of an error code's message; "Unknown error" for codes without one.
uint16_t error_slot(uint16_t code);
