// The Epson 24-pin driver: packed bands of 24 lines sent as ESC/P bit-image
// lines to the configured printer port.
#include "abi/printer_driver.h"
#include "drivers/printer/common/driver_bind.h"
#include "drivers/printer/common/printer_port.h"
#include "drivers/printer/escp/escp_stream.h"

namespace {

struct Job {
    PrinterPort port;
    const EscpMode* mode;
    uint16_t width;
    uint16_t bytes_per_row;
};

const KstvHostServices* host_table = nullptr;
Job job{};

ByteSink sink() { return printer_port_sink(&job.port); }

void begin_job(uint16_t width, uint16_t, uint16_t bytes_per_row, const KstvPrinterJobSettings* settings,
               const char*, uint16_t, uint16_t mode) {
    job = {printer_port_open(host_table, settings), &escp_modes[mode < escp_mode_count ? mode : 0], width,
           bytes_per_row};
    escp_begin(sink());
}

void output_band(const uint8_t* band) { escp_band(sink(), *job.mode, band, job.width, job.bytes_per_row); }

void finish_job(const char*, uint16_t) { escp_end(sink()); }

// The program ends the port's job, so nothing is left to do here.
void end_job() {}

} // namespace

extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void* header,
                                                                  uint32_t header_size) {
    const KstvPartExports* exports =
        printer_driver_exports({begin_job, output_band, end_job, finish_job}, header, header_size,
                               escp_band_lines, KSTV_PRINTER_OUTPUT_PACKED);
    if (exports != nullptr) host_table = host;
    return exports;
}
