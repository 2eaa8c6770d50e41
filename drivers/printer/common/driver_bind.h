// What a printer driver's bind hands the program: its four calls, offered
// only for a header of the band size and output kind the driver serves.
#pragma once
#include <cstdint>

#include "abi/printer_driver.h"

struct PrinterDriverCalls {
    KstvPrinterBeginJob begin_job;
    KstvPrinterOutputBand output_band;
    KstvPrinterEndJob end_job;
    KstvPrinterFinishJob finish_job;
};

// The exports for the calls, or null when the header is too short or asks
// for other lines per band or another output kind. A driver object serves
// one set of calls.
const KstvPartExports* printer_driver_exports(const PrinterDriverCalls& calls, const void* header,
                                              uint32_t header_size, uint16_t lines_per_band,
                                              int16_t output_kind);
