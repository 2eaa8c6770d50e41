#include "drivers/printer/common/printer_port.h"

namespace {

constexpr uint8_t status_not_busy = 0x80;
constexpr uint8_t status_failure = 0x08 | 0x01; // I/O error, time-out
constexpr uint32_t busy_limit_ms = 30000;

constexpr uint16_t largest_block = 0xFFFF;

bool wait_until_ready(PrinterPort* port) {
    const KstvHostServices* host = port->host;
    for (uint32_t waited = 0;; ++waited) {
        const uint8_t status = host->printer_status(port->port);
        if ((status & status_not_busy) != 0) return true;
        if ((status & status_failure) != 0 || waited == busy_limit_ms) return false;
        host->delay_ms(1);
    }
}

// One wait for the printer a block; hosts without the block call print
// the block a byte at a time.
uint8_t write_block(const KstvHostServices* host, uint8_t port, const uint8_t* bytes, uint16_t count) {
    if (KSTV_HOST_HAS(host, printer_write_block)) return host->printer_write_block(port, bytes, count);
    uint8_t status = 0;
    for (uint16_t i = 0; i < count && (status & status_failure) == 0; ++i)
        status = host->printer_write(port, bytes[i]);
    return status;
}

void put_bytes(void* context, const uint8_t* bytes, size_t count) {
    auto* port = static_cast<PrinterPort*>(context);
    while (count > 0 && !port->failed) {
        const uint16_t block = count < largest_block ? static_cast<uint16_t>(count) : largest_block;
        if (!wait_until_ready(port) ||
            (write_block(port->host, port->port, bytes, block) & status_failure) != 0)
            port->failed = true;
        bytes += block;
        count -= block;
    }
}

} // namespace

PrinterPort printer_port_open(const KstvHostServices* host, const KstvPrinterJobSettings* settings) {
    const uint16_t number = settings != nullptr ? settings->printer_port : 0;
    const bool has_service = KSTV_HOST_HAS(host, printer_write);
    return {host, static_cast<uint8_t>(number <= 2 ? number : 0), !has_service};
}

ByteSink printer_port_sink(PrinterPort* port) { return {put_bytes, port}; }
