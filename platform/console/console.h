// The installer's text console: an 80 x 25 screen of code-page-437 cells
// with BIOS-style attributes, a cursor with position and shape, and BIOS
// key codes, shown on the host terminal. Rows and columns count from 1;
// the cursor is hidden by moving it off the screen (row 26), as on the PC.
#pragma once
#include <cstdint>

constexpr int console_rows = 25;
constexpr int console_columns = 80;

// The three attributes the installer uses.
constexpr uint8_t attribute_normal = 7;
constexpr uint8_t attribute_bright = 15;
constexpr uint8_t attribute_inverse = 112;

// Takes over the terminal; false when standard input or output is not a
// terminal. The terminal is given back by console_close, at exit, and on
// fatal signals.
bool console_open();
// Restores the terminal; safe to call when the console is not open.
void console_close();

void console_clear(uint8_t attribute);
void console_set_cursor(int row, int column);
void console_cursor_position(int* row, int* column);
// Cursor shape as BIOS scan lines of an 8-line cell: a thin shape near the
// bottom is shown as an underline, a taller one as a block.
void console_set_cursor_shape(uint8_t first_line, uint8_t last_line);
// Writes the bytes of text as code-page-437 glyphs (control codes too) at
// the cursor and advances it; nothing is written past the last column.
void console_write(const char* text, uint8_t attribute);
void console_put_char(uint8_t character, uint8_t attribute);
// Fills count cells from the cursor with one character, cursor unmoved.
void console_fill(uint8_t character, uint8_t attribute, int count);
// Shows what has been drawn without waiting for a key.
void console_update();
// The console bell (character 7 sent to the terminal).
void console_bell();
// Waits for a key and returns its BIOS code (see console_keys.h).
uint16_t console_read_key();
