#include "print/printer_port.h"

#include <cstring>

#include "platform/bios_keyboard.h"
#include "platform/bios_printer.h"
#include "platform/bios_time.h"
#include "screen/keys.h"
#include "screen/screen_driver.h"
#include "ui/edit_field.h"

namespace {

struct PortJob {
    uint8_t port;
    uint16_t failure;
};

PortJob job{};
PrintDelay delay = host_delay_ms;

uint8_t bios_port(uint16_t port) { return port < printer_ports ? static_cast<uint8_t>(port) : printer_ports; }

} // namespace

bool print_escape_pressed() {
    if (screen_driver.get_buttons != nullptr) screen_driver.get_buttons();
    return operation_stopped();
}

void printer_port_begin(uint16_t port) { job = {bios_port(port), 0}; }

uint16_t printer_port_failure() { return job.failure; }

uint16_t printer_port_end() {
    const uint8_t status = bios_printer_end(job.port);
    if (job.failure == 0 && (status & printer_not_busy) == 0) job.failure = port_bad_device;
    return job.failure;
}

void send_block(const uint8_t* bytes, size_t length) {
    if (job.failure != 0 || length == 0) return;
    for (uint32_t waited = 0; (bios_printer_status(job.port) & printer_not_busy) == 0;
         waited += printer_poll_ms) {
        if (waited >= printer_wait_limit_ms) {
            job.failure = port_bad_device;
            return;
        }
        if (print_escape_pressed()) {
            job.failure = port_cancelled;
            return;
        }
        print_pause(printer_poll_ms);
    }
    if ((bios_printer_write_block(job.port, bytes, length) & printer_not_busy) == 0)
        job.failure = port_bad_device;
}

void send_byte(uint8_t byte) { send_block(&byte, 1); }

void send_text(const char* text) { send_block(reinterpret_cast<const uint8_t*>(text), std::strlen(text)); }

void set_print_delay(PrintDelay replacement) { delay = replacement != nullptr ? replacement : host_delay_ms; }

void print_pause(uint32_t milliseconds) { delay(milliseconds); }
