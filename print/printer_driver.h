// The printer driver: the first "PDRV" entry of the program's resource file,
// loaded while the Print dialog is open, its modes offered as printer types
// 8 to 15, and the jobs it prints: packed black-and-white bands (1-bit
// pictures as they are, deeper ones dithered) or RGB rows from the palette.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "abi/printer_driver.h"
#include "platform/part_loader.h"
#include "resources/config_block.h"
#include "resources/messages.h"

struct PrinterDriver {
    uint8_t* image;                 // the image the entry holds, then its object (dos_alloc)
    const KstvPrinterImage* header; // the image's fixed fields, at the start of `image`
    LoadedPart* part;
    KstvPrinterBeginJob begin_job;
    KstvPrinterOutputBand output_band;
    KstvPrinterEndJob end_job;
    KstvPrinterFinishJob finish_job;
};

// Printer types served by a driver: 8 and up.
constexpr uint16_t first_driver_printer_type = 8;

// Loads the first "PDRV" entry of the program's resource file (resource_file).
// Null, with nothing left allocated and nothing shown, when there is none or
// it is damaged (signature, length, image values), memory is short or the
// part does not bind.
PrinterDriver* load_printer_driver();
// Unloads the part and frees the image; accepts null; returns null.
PrinterDriver* release_printer_driver(PrinterDriver* driver);

// A mode name as the printer type table keeps it: at most 23 characters.
using PrinterModeName = char[KSTV_PRINTER_DRIVER_MODE_NAME + 1];
// Copies the driver's mode names (the first eight of its mode list, or its
// name when it has no list) into names[0..]; returns how many (0 to 8).
uint16_t printer_driver_mode_names(const PrinterDriver* driver,
                                   PrinterModeName names[KSTV_PRINTER_DRIVER_MODES]);

// One job on the driver, from driver_job_start to driver_job_end.
struct DriverJob {
    const PrinterDriver* driver;
    const uint8_t* palette; // 768 bytes: the picture's palette
    uint16_t width;
    uint16_t height;
    uint16_t depth;
    bool rgb;                // RGB rows, else packed bands
    uint32_t row_bytes;      // (width + 7) / 8 for bands, 3 * width for RGB rows
    uint16_t lines_per_band; // 1 for RGB rows
    uint16_t band_count;     // rows already in the band
    uint8_t* buffer;         // the band or the RGB row (dos_alloc)
};

// Starts a job of the picture (its width, height, depth) for printer type
// `type`: 0, with begin_job called; 12 when no driver is loaded or the type
// is not one of its modes; 7 when the band or row cannot be allocated (then
// begin_job is not called). config: the block whose settings the driver
// is given.
// palette: 768 bytes that must live until the job ends.
uint16_t driver_job_start(DriverJob* job, const PrinterDriver* driver, const Bitmap* picture, uint16_t type,
                          const ConfigBlock* config, const uint8_t* palette);
// Hands picture row y (one palette index per pixel, width bytes) to the
// driver: into the band (packed, or dithered through the tone table's 256
// levels for deeper pictures), flushed when full or at the last row; or as
// an RGB row. tone is not read for 1-bit pictures or RGB rows. A null row
// (one the picture could not reach) prints white.
void driver_job_row(DriverJob* job, const uint8_t* row, uint16_t y, const uint8_t* tone);
// Ends the job, also after a cancel: finish_job(" ", 1), end_job(), and
// frees the buffer. The driver stays loaded.
void driver_job_end(DriverJob* job);
