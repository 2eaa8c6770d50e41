// The printer port of a print job: blocks of bytes to the BIOS printer
// service of the configured port, each block sent once the printer is not
// busy. A wait for a busy
// printer gives up after printer_wait_limit_ms or when Esc is pressed; from
// then on the job's bytes are dropped and the failure is the job's result.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t printer_wait_limit_ms = 10000;
constexpr uint32_t printer_poll_ms = 10;

// Error codes of the port: Esc during a wait, and a printer that stayed
// busy or whose host destination failed ("Bad device").
constexpr uint16_t port_cancelled = 6;
constexpr uint16_t port_bad_device = 11;

// Starts sending to BIOS printer port `port` (0 to 2) with no failure.
void printer_port_begin(uint16_t port);
// 0, port_cancelled or port_bad_device.
uint16_t printer_port_failure();
// Ends the job on the port (its host destination is closed); returns the
// failure, port_bad_device also when closing the destination failed.
uint16_t printer_port_end();

// Polls the screen driver (which takes in typed keys only when polled) and
// reads one waiting key: true for Esc (other keys are dropped), or when
// the program has been asked to end.
bool print_escape_pressed();

// A block of bytes, after one wait for the printer.
void send_block(const uint8_t* bytes, size_t length);
void send_byte(uint8_t byte);
// send_byte for each character of a zero-terminated text.
void send_text(const char* text);

// Every pause of printing (the polls of a busy printer, the cancel
// sequence's seconds) goes through one delay; tests replace it. Null
// restores the host delay.
using PrintDelay = void (*)(uint32_t milliseconds);
void set_print_delay(PrintDelay delay);
void print_pause(uint32_t milliseconds);
