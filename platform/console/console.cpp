#include "platform/console/console.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include "platform/console/console_keys.h"
#include "platform/console/cp437.h"

namespace {

// Cursor styles of the terminal's cursor-style control (DECSCUSR).
constexpr int cursor_style_block = 2;
constexpr int cursor_style_underline = 4;
// Milliseconds to wait after Esc for the rest of a key sequence.
constexpr int escape_delay_ms = 60;

constexpr int fatal_signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile sig_atomic_t console_is_open = 0;
bool restore_registered = false;
int cursor_row = 1;
int cursor_column = 1;
bool cursor_block = false;

attr_t curses_attribute(uint8_t attribute) {
    attr_t result = A_NORMAL;
    const bool dark_foreground = (attribute & 0x07) == 0;
    if ((attribute & 0x70) != 0 && dark_foreground) result |= A_REVERSE;
    if ((attribute & 0x08) != 0) result |= A_BOLD;
    return result;
}

bool cursor_on_screen() {
    return cursor_row >= 1 && cursor_row <= console_rows && cursor_column >= 1 &&
           cursor_column <= console_columns;
}

// Sends the cursor-style control when the terminal describes one.
void send_cursor_style(int style) {
    char name[] = "Ss";
    const char* control = tigetstr(name);
    if (control == nullptr || control == reinterpret_cast<char*>(-1)) return;
    putp(tiparm(control, style));
    std::fflush(stdout);
}

void reset_cursor_style() {
    char name[] = "Se";
    const char* control = tigetstr(name);
    if (control == nullptr || control == reinterpret_cast<char*>(-1)) return;
    putp(control);
    std::fflush(stdout);
}

void show_cursor() {
    if (!cursor_on_screen()) {
        curs_set(0);
        return;
    }
    move(cursor_row - 1, cursor_column - 1);
    curs_set(1);
    send_cursor_style(cursor_block ? cursor_style_block : cursor_style_underline);
}

void restore_terminal() {
    if (!console_is_open) return;
    console_is_open = 0;
    curs_set(1);
    endwin();
    reset_cursor_style();
}

void restore_on_signal(int signal_number) {
    restore_terminal();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// Wide-character output needs a UTF-8 locale; the C locale falls back to it.
void choose_locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

void put_cell(uint8_t character, uint8_t attribute) {
    if (!cursor_on_screen()) return;
    const wchar_t glyph[2] = {static_cast<wchar_t>(cp437_to_unicode(character)), L'\0'};
    cchar_t cell{};
    setcchar(&cell, glyph, curses_attribute(attribute), 0, nullptr);
    mvadd_wch(cursor_row - 1, cursor_column - 1, &cell);
}

} // namespace

bool console_open() {
    if (console_is_open) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    choose_locale();
    set_escdelay(escape_delay_ms);
    if (initscr() == nullptr) return false;
    console_is_open = 1;
    if (!restore_registered) {
        std::atexit(restore_terminal);
        for (int signal_number : fatal_signals) std::signal(signal_number, restore_on_signal);
        restore_registered = true;
    }
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    console_clear(attribute_normal);
    return true;
}

void console_close() { restore_terminal(); }

void console_clear(uint8_t attribute) {
    if (!console_is_open) return;
    bkgdset(static_cast<chtype>(' ') | curses_attribute(attribute));
    erase();
    cursor_row = 1;
    cursor_column = 1;
}

void console_set_cursor(int row, int column) {
    cursor_row = row;
    cursor_column = column;
}

void console_cursor_position(int* row, int* column) {
    *row = cursor_row;
    *column = cursor_column;
}

void console_set_cursor_shape(uint8_t first_line, uint8_t last_line) {
    cursor_block = last_line >= first_line && last_line - first_line >= 2;
    if (console_is_open && cursor_on_screen()) show_cursor();
}

void console_put_char(uint8_t character, uint8_t attribute) {
    put_cell(character, attribute);
    if (cursor_column <= console_columns) ++cursor_column;
}

void console_write(const char* text, uint8_t attribute) {
    for (const char* at = text; *at != '\0'; ++at) console_put_char(static_cast<uint8_t>(*at), attribute);
}

void console_fill(uint8_t character, uint8_t attribute, int count) {
    const int column = cursor_column;
    for (int i = 0; i < count; ++i) console_put_char(character, attribute);
    cursor_column = column;
}

void console_update() {
    if (!console_is_open) return;
    show_cursor();
    refresh();
}

void console_bell() {
    if (console_is_open) beep();
}

uint16_t console_read_key() {
    if (!console_is_open) return key_escape;
    for (;;) {
        show_cursor();
        refresh();
        wint_t code = 0;
        const int status = get_wch(&code);
        if (status == ERR) {
            if (errno == EINTR) continue;
            // The terminal is gone: end the run without writing anything.
            restore_terminal();
            std::fputs("Keyboard input closed.\n", stderr);
            std::exit(1);
        }
        const uint16_t key = console_key_from_report(status == KEY_CODE_YES, code);
        if (key != 0) return key;
    }
}
