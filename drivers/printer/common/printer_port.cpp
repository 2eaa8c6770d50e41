#include "drivers/printer/common/printer_port.h"


namespace {

constexpr uint8_t status_not_busy = 0x80;
constexpr uint8_t status_failure = 0x08 | 0x01; // I/O error, time-out
constexpr uint32_t busy_limit_ms = 30000;

void put_byte(void* context, uint8_t byte) {
    auto* port = static_cast<PrinterPort*>(context);
    if (port->failed) return;
    const KstvHostServices* host = port->host;
    for (uint32_t waited = 0;; ++waited) {
        const uint8_t status = host->printer_status(port->port);
        if ((status & status_not_busy) != 0) break;
        if ((status & status_failure) != 0 || waited == busy_limit_ms) {
            port->failed = true;
            return;
        }
        host->delay_ms(1);
    }
    if ((host->printer_write(port->port, byte) & status_failure) != 0) port->failed = true;
}

} // namespace

PrinterPort printer_port_open(const KstvHostServices* host, const KstvPrinterJobSettings* settings) {
    const uint16_t number = settings != nullptr ? settings->printer_port : 0;
    const bool has_service = KSTV_HOST_HAS(host, printer_write);
    return {host, static_cast<uint8_t>(number <= 2 ? number : 0), !has_service};
}

ByteSink printer_port_sink(PrinterPort* port) { return {put_byte, port}; }
