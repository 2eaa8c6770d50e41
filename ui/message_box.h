// The standard boxes: a message with "Ok", an error code's message, a
// question with "Ok" and "Cancel", and the save-changes prompt. Each is a
// dialog loop that returns after the chosen button is released; Enter
// chooses the first button and Esc the second. A box whose window cannot
// be opened beeps and returns at once.
#pragma once
#include <cstdint>

void message_box(const char* text);
void error_box(uint16_t code);
// 1 for "Ok", 0 for "Cancel" or when the box could not be shown.
uint16_t confirm_box(const char* first_line, const char* second_line);

enum SaveChangesAnswer : uint16_t {
    answer_none = 0, // the box could not be shown
    answer_yes = 1,
    answer_no = 2,
    answer_cancel = 3,
};
// occasion: message(msg_quitting) or message(msg_closing).
uint16_t save_changes_prompt(const char* occasion);

// Copies pattern into out (size bytes, always ended), putting text in
// place of its first "%s"; every other character is copied as it is, so a
// replaced message cannot ask for arguments that are not there.
void format_with_text(char* out, int size, const char* pattern, const char* text);
