// The printer port of a driver's job, reached through the host's BIOS
// printer service: each block waits for the printer to be not busy. A port
// that reports a time-out or an I/O error, or stays busy for about half a
// minute, fails, and the rest of the job's bytes are dropped. The program
// ends the port's job (and reports its failure) after the driver's end_job.
#pragma once
#include <cstdint>

#include "abi/host_services.h"
#include "abi/printer_driver.h"
#include "drivers/printer/common/byte_sink.h"

struct PrinterPort {
    const KstvHostServices* host;
    uint8_t port; // 0 to 2
    bool failed;
};

// The port that the job's settings name, LPT1 when the value is out of
// range or there are no settings; failed at once when the host has no
// printer service.
PrinterPort printer_port_open(const KstvHostServices* host, const KstvPrinterJobSettings* settings);
ByteSink printer_port_sink(PrinterPort* port);
