// The colour PostScript driver: RGB rows (packed rows for 1-bit pictures)
// sent as one PostScript page to the configured printer port.
#include "abi/printer_driver.h"
#include "drivers/printer/common/driver_bind.h"
#include "drivers/printer/common/printer_port.h"
#include "drivers/printer/postscript/ps_colour_stream.h"

namespace {

struct Job {
    PrinterPort port;
    uint32_t row_bytes;
    uint32_t rows_left;
};

const KstvHostServices* host_table = nullptr;
Job job{};

ByteSink sink() { return printer_port_sink(&job.port); }

void begin_job(uint16_t width, uint16_t height, uint16_t bytes_per_row,
               const KstvPrinterJobSettings* settings, const char*, uint16_t depth, uint16_t mode) {
    const bool rgb = depth != 1;
    job = {printer_port_open(host_table, settings), rgb ? 3u * bytes_per_row : bytes_per_row, height};
    ps_colour_begin(sink(), width, height, ps_colour_dpi[mode < ps_colour_mode_count ? mode : 0], rgb);
}

void output_band(const uint8_t* row) {
    if (job.rows_left == 0) return;
    ps_colour_row(sink(), row, job.row_bytes);
    --job.rows_left;
}

// A cancelled job still gives the image all its samples, so that the
// printer ends the page instead of reading the trailer as picture data.
void finish_job(const char*, uint16_t) { ps_colour_end(sink(), job.rows_left, job.row_bytes); }

// The program ends the port's job, so nothing is left to do here.
void end_job() {}

} // namespace

extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void* header,
                                                                  uint32_t header_size) {
    const KstvPartExports* exports = printer_driver_exports({begin_job, output_band, end_job, finish_job},
                                                            header, header_size, 1, KSTV_PRINTER_OUTPUT_RGB);
    if (exports != nullptr) host_table = host;
    return exports;
}
