#include <cstring>

#include "platform/dos_memory.h"
#include "print/print_dither.h"
#include "print/printer_driver.h"

namespace {

// Whether the driver offers printer type `type` among its modes.
bool serves_type(const PrinterDriver* driver, uint16_t type) {
    if (driver == nullptr || type < first_driver_printer_type) return false;
    PrinterModeName names[KSTV_PRINTER_DRIVER_MODES];
    return type - first_driver_printer_type < printer_driver_mode_names(driver, names);
}

void whiten(DriverJob* job, uint32_t bytes) { memset(job->buffer, 0xFF, bytes); }

uint32_t buffer_bytes(const DriverJob* job) { return job->row_bytes * job->lines_per_band; }

void put_rgb_row(DriverJob* job, const uint8_t* row) {
    if (row == nullptr) {
        whiten(job, job->row_bytes);
    } else {
        for (uint32_t x = 0; x < job->width; ++x) memcpy(job->buffer + 3 * x, job->palette + 3 * row[x], 3);
    }
    job->driver->output_band(job->buffer);
}

void put_band_row(DriverJob* job, const uint8_t* row, uint16_t y, const uint8_t* tone) {
    uint8_t* packed = job->buffer + job->band_count * job->row_bytes;
    if (row != nullptr && job->depth == 1) {
        pack_row(row, job->width, packed);
        whiten_padding(packed, job->width);
    } else if (row != nullptr) {
        PrintLevels levels;
        make_print_levels(job->palette, tone, levels);
        dither_row(row, job->width, y, levels, job->driver->header->max_dots, packed);
    }
    if (++job->band_count == job->lines_per_band || y + 1 == job->height) {
        job->driver->output_band(job->buffer);
        job->band_count = 0;
        whiten(job, buffer_bytes(job));
    }
}

} // namespace

uint16_t driver_job_start(DriverJob* job, const PrinterDriver* driver, const Bitmap* picture, uint16_t type,
                          const ConfigBlock* config, const uint8_t* palette) {
    if (!serves_type(driver, type)) return error_bad_driver;
    const KstvPrinterImage& image = *driver->header;
    const bool rgb = image.output_kind >= KSTV_PRINTER_OUTPUT_RGB && picture->depth != 1;
    *job = {driver,
            palette,
            picture->width,
            picture->height,
            picture->depth,
            rgb,
            rgb ? 3u * picture->width : packed_row_bytes(picture->width),
            rgb ? uint16_t{1} : image.lines_per_band,
            0,
            nullptr};
    job->buffer = static_cast<uint8_t*>(dos_alloc(buffer_bytes(job)));
    if (job->buffer == nullptr) return error_no_memory;
    const KstvPrinterJobSettings settings = {config->printer_port};
    driver->begin_job(picture->width, picture->height,
                      rgb ? picture->width : packed_row_bytes(picture->width), &settings, "", picture->depth,
                      static_cast<uint16_t>(type - first_driver_printer_type));
    whiten(job, buffer_bytes(job));
    return 0;
}

void driver_job_row(DriverJob* job, const uint8_t* row, uint16_t y, const uint8_t* tone) {
    if (job->rgb)
        put_rgb_row(job, row);
    else
        put_band_row(job, row, y, tone);
}

void driver_job_end(DriverJob* job) {
    job->driver->finish_job(" ", 1);
    job->driver->end_job();
    dos_free(job->buffer);
    job->buffer = nullptr;
}
