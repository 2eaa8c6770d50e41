// A print job: the open picture, whole, on the current printer type
// (config_block.default_printer) at the configured port.
#pragma once
#include <cstdint>

#include "print/printer_driver.h"

// Returns 0, or an error code: 6 cancelled with Esc, 7 no memory or no
// "PSHD"/"RMAP" resource, 11 the printer stayed busy or its destination
// failed, 12 a driver type that `driver` (may be null) does not serve.
// Shows the progress box "Printing..." while the rows go out.
uint16_t print_job(uint16_t copies, const PrinterDriver* driver);
