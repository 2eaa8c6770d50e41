/* Printer drivers: printers other than the built-in LaserJet and PostScript
 * types, served by a driver in a "PDRV" resource entry.
 *
 * The entry holds "QUILPRDR", then the driver image below
 * (KSTV_PRINTER_DRIVER_HEADER_SIZE bytes), then the driver's shared object.
 * The program reads the image (band size, output kind, name, mode list),
 * the installer reads the name at offset 45; the four calls are bound
 * through kstv_part_bind (abi/part.h). During a job the program hands the
 * driver the picture as bands of packed black-and-white rows (a set bit is
 * white, leftmost pixel in bit 7, rows the picture does not fill all 0xFF)
 * or as rows of red, green, blue triples. */
#ifndef KSTV_ABI_PRINTER_DRIVER_H
#define KSTV_ABI_PRINTER_DRIVER_H

#include <stddef.h>
#include <stdint.h>

#include "part.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KSTV_PRINTER_DRIVER_SIGNATURE "QUILPRDR"
#define KSTV_PRINTER_DRIVER_ENTRY_COUNT 4
/* At most this many modes are offered, each name cut to this length. */
#define KSTV_PRINTER_DRIVER_MODES 8
#define KSTV_PRINTER_DRIVER_MODE_NAME 23

/* Output kinds: packed black-and-white bands, or RGB rows (2 and up). */
#define KSTV_PRINTER_OUTPUT_PACKED 1
#define KSTV_PRINTER_OUTPUT_RGB 2

#pragma pack(push, 1)
typedef struct KstvPrinterImage {
    uint32_t entry_slots[4];                         /* 0: kept for the layout; the calls are bound */
    uint16_t mode_list;                              /* 16: offset of the mode list in this image; 0 none */
    uint16_t reserved_18;                            /* 18 */
    uint8_t digest[KSTV_PART_DIGEST_SIZE];           /* 20: the entry's seal */
    uint8_t reserved_28[4];                          /* 28 */
    uint16_t max_dots;                               /* 32: dots per line honoured for dithered rows */
    uint16_t reserved_34;                            /* 34 */
    uint16_t lines_per_band;                         /* 36: at least 1 */
    int16_t output_kind;                             /* 38: KSTV_PRINTER_OUTPUT_* */
    uint8_t reserved_40[5];                          /* 40 */
    char name[KSTV_PRINTER_DRIVER_HEADER_SIZE - 45]; /* 45: NUL-terminated; the mode
                                                      * list, where there is one, follows inside this area:
                                                      * entries of one non-zero byte, a name and a NUL,
                                                      * ended by a zero byte */
} KstvPrinterImage;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(KstvPrinterImage) == KSTV_PRINTER_DRIVER_HEADER_SIZE, "image size");
static_assert(offsetof(KstvPrinterImage, digest) == KSTV_PRINTER_DRIVER_DIGEST_AT, "digest");
static_assert(offsetof(KstvPrinterImage, max_dots) == 32, "max_dots");
static_assert(offsetof(KstvPrinterImage, lines_per_band) == 36, "lines_per_band");
static_assert(offsetof(KstvPrinterImage, output_kind) == 38, "output_kind");
static_assert(offsetof(KstvPrinterImage, name) == 45, "name");
#else
_Static_assert(sizeof(KstvPrinterImage) == KSTV_PRINTER_DRIVER_HEADER_SIZE, "image size");
_Static_assert(offsetof(KstvPrinterImage, name) == 45, "name");
#endif

/* Entry numbers. */
enum KstvPrinterEntry {
    kstv_printer_begin_job = 0,
    kstv_printer_output_band = 1,
    kstv_printer_end_job = 2,
    kstv_printer_finish_job = 3
};

/* The program's settings that a job needs; valid during begin_job only. */
typedef struct KstvPrinterJobSettings {
    uint16_t printer_port; /* 0 LPT1, 1 LPT2, 2 LPT3 */
} KstvPrinterJobSettings;

/* 0: a job starts. bytes_per_row is (width + 7) / 8 for packed output and
 * width for RGB output; settings may be null (then LPT1); options is an
 * empty text; depth is 1, 4 or 8; mode is the printer type less 8 (0 to 7). */
typedef void (*KstvPrinterBeginJob)(uint16_t width, uint16_t height, uint16_t bytes_per_row,
                                    const KstvPrinterJobSettings* settings, const char* options,
                                    uint16_t depth, uint16_t mode);
/* 1: one packed band of lines_per_band rows, or one RGB row. */
typedef void (*KstvPrinterOutputBand)(const uint8_t* data);
/* 2: called right after finish_job. */
typedef void (*KstvPrinterEndJob)(void);
/* 3: called once after the last row, also after a cancel, with " " and 1. */
typedef void (*KstvPrinterFinishJob)(const char* text, uint16_t count);

#ifdef __cplusplus
}
#endif

#endif
