/* Screen drivers: drawing, the hardware palette, the mouse and its pointer.
 *
 * A "VGAD" resource holds "QUILKSTC", then the driver table image below
 * (KSTV_SCREEN_DRIVER_HEADER_SIZE bytes), then the driver's shared object.
 * The image is the driver's header: the program reads the screen size and
 * the interface colours there, the installer reads the name, and the driver
 * reads its own size from it when bound (so one object serves several
 * entries that differ only in their header) and keeps the interface colours
 * in it. The entries are bound through kstv_part_bind (abi/part.h); the
 * slots of the image are kept for the layout and not used.
 *
 * Coordinates are screen pixels, (0, 0) at the top left; rectangles are
 * x1, y1, x2, y2 with inclusive corners, in any order; colours are palette
 * indices. Every entry clips to the screen: no argument makes a driver
 * write outside its framebuffer. */
#ifndef KSTV_ABI_SCREEN_DRIVER_H
#define KSTV_ABI_SCREEN_DRIVER_H

#include <stddef.h>
#include <stdint.h>

#include "part.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KSTV_SCREEN_DRIVER_SIGNATURE "QUILKSTC"
#define KSTV_SCREEN_DRIVER_SIGNATURE_SIZE 8
#define KSTV_SCREEN_DRIVER_ENTRY_COUNT 34
/* Entries a driver exports: the 34 of the table image, then the appended
 * ones. The program calls an appended entry only when the driver's exports
 * reach it, so a driver built before it was appended still serves. */
#define KSTV_SCREEN_DRIVER_EXPORTED_ENTRIES 35
#define KSTV_SCREEN_DRIVER_NAME_SIZE 25 /* 24 characters and a NUL */
/* The installer reads this much of the image to find the name. */
#define KSTV_SCREEN_DRIVER_NAME_END 269

#pragma pack(push, 1)
typedef struct KstvScreenTable {
    uint16_t entry_count;                           /* 0: 34 */
    uint32_t slots[KSTV_SCREEN_DRIVER_ENTRY_COUNT]; /* 2: kept for the layout */
    uint16_t reserved_138[8];                       /* 138 */
    uint16_t screen_width;                          /* 154 */
    uint16_t screen_height;                         /* 156 */
    uint16_t white;                                 /* 158 */
    uint16_t black;                                 /* 160 */
    uint16_t grey;                                  /* 162 */
    uint16_t light_grey;                            /* 164 */
    uint16_t dark_grey;                             /* 166 */
    uint8_t digest[KSTV_PART_DIGEST_SIZE];          /* 168: the entry's seal */
    uint8_t reserved_176[56];                       /* 176 */
    uint8_t bit_masks[8];                           /* 232: 0x80 down to 0x01 */
    uint8_t reserved_240[4];                        /* 240 */
    char name[KSTV_SCREEN_DRIVER_NAME_SIZE];        /* 244: NUL-terminated */
    uint8_t reserved_269[3];                        /* 269 */
} KstvScreenTable;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(KstvScreenTable) == KSTV_SCREEN_DRIVER_HEADER_SIZE, "table image size");
static_assert(offsetof(KstvScreenTable, slots) == 2, "slots");
static_assert(offsetof(KstvScreenTable, screen_width) == 154, "screen_width");
static_assert(offsetof(KstvScreenTable, screen_height) == 156, "screen_height");
static_assert(offsetof(KstvScreenTable, white) == 158, "white");
static_assert(offsetof(KstvScreenTable, dark_grey) == 166, "dark_grey");
static_assert(offsetof(KstvScreenTable, digest) == KSTV_SCREEN_DRIVER_DIGEST_AT, "digest");
static_assert(offsetof(KstvScreenTable, bit_masks) == 232, "bit_masks");
static_assert(offsetof(KstvScreenTable, name) == 244, "name");
#else
_Static_assert(sizeof(KstvScreenTable) == KSTV_SCREEN_DRIVER_HEADER_SIZE, "table image size");
_Static_assert(offsetof(KstvScreenTable, name) == 244, "name");
#endif

/* Entry numbers. */
enum KstvScreenEntry {
    kstv_screen_open = 0,
    kstv_screen_close = 1,
    kstv_screen_clear_screen = 2,
    kstv_screen_set_white = 3,
    kstv_screen_set_black = 4,
    kstv_screen_set_grey = 5,
    kstv_screen_set_light_grey = 6,
    kstv_screen_set_dark_grey = 7,
    kstv_screen_set_extra_colour = 8,
    kstv_screen_set_palette = 9,
    kstv_screen_set_palette_entry = 10,
    kstv_screen_get_image = 11,
    kstv_screen_put_image = 12,
    kstv_screen_get_pixel = 13,
    kstv_screen_put_pixel = 14,
    kstv_screen_frame_rect = 15,
    kstv_screen_fill_rect = 16,
    kstv_screen_unused_17 = 17,
    kstv_screen_invert_rect = 18,
    kstv_screen_xor_frame = 19,
    kstv_screen_draw_line = 20,
    kstv_screen_xor_line = 21,
    kstv_screen_put_row = 22,
    kstv_screen_get_row = 23,
    kstv_screen_draw_text = 24,
    kstv_screen_show_pointer = 25,
    kstv_screen_hide_pointer = 26,
    kstv_screen_poll_mouse = 27,
    kstv_screen_get_pointer = 28,
    kstv_screen_get_buttons = 29,
    kstv_screen_set_pointer = 30,
    kstv_screen_set_pointer_shape = 31,
    kstv_screen_store_view = 32,
    kstv_screen_show_view = 33,
    /* Appended entries. */
    kstv_screen_set_title = 34
};

/* put_image raster modes. */
enum KstvRasterMode {
    kstv_raster_copy = 0,
    kstv_raster_or = 2,
    kstv_raster_and = 3,
    kstv_raster_inverted_copy = 4
};

/* Mouse button mask. */
#define KSTV_BUTTON_LEFT 1
#define KSTV_BUTTON_RIGHT 2

struct Bitmap;
struct MemoryBackEnd;

/* 0: graphics on, mouse started, pointer confined to the rectangle; returns
 * 0 when there is no mouse (or no display), else the processor number. */
typedef uint16_t (*KstvScreenOpen)(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
/* 1: back to text mode; the mouse stops. */
typedef void (*KstvScreenClose)(void);
/* 2: every pixel to the colour. */
typedef void (*KstvScreenClear)(uint16_t colour);
/* 3 to 8: record an interface colour index in the table image (8: kept). */
typedef void (*KstvScreenSetColour)(uint16_t index);
/* 9: hardware palette entries 0 to count - 1 from RGB triples 0..255. */
typedef void (*KstvScreenSetPalette)(const uint8_t* rgb, uint16_t count);
/* 10: one hardware palette entry. */
typedef void (*KstvScreenSetPaletteEntry)(uint16_t index, uint8_t r, uint8_t g, uint8_t b);
/* 11: screen image of the rectangle: width - 1, height - 1 (16-bit), then
 * the pixels row by row; the buffer holds 4 + w * h bytes. Pixels outside
 * the screen read as 0. */
typedef void (*KstvScreenGetImage)(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t* image);
/* 12: draws a screen image with its top left at (x, y) in a raster mode. */
typedef void (*KstvScreenPutImage)(int16_t x, int16_t y, const uint8_t* image, uint16_t mode);
/* 13: colour of a pixel (0 outside the screen). */
typedef uint16_t (*KstvScreenGetPixel)(int16_t x, int16_t y);
/* 14: sets a pixel. */
typedef void (*KstvScreenPutPixel)(int16_t x, int16_t y, uint16_t colour);
/* 15, 16, 20: outline, filled rectangle, line. */
typedef void (*KstvScreenShape)(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour);
/* 17: never called; does nothing. */
typedef void (*KstvScreenUnused)(void);
/* 18, 19, 21: XOR rectangle, frame, line; a second identical call restores. */
typedef void (*KstvScreenXorShape)(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
/* 22: count pixels from the buffer to the row from (x, y). */
typedef void (*KstvScreenPutRow)(int16_t x, int16_t y, uint16_t count, const uint8_t* pixels);
/* 23: count pixels of the row from (x, y) into the buffer (0 outside). */
typedef void (*KstvScreenGetRow)(int16_t x, int16_t y, uint16_t count, uint8_t* pixels);
/* 24: NUL-terminated code page 437 text in 8 x 8 cells, top left at (x, y). */
typedef void (*KstvScreenDrawText)(int16_t x, int16_t y, uint16_t fg, uint16_t bg, const char* text);
/* 25, 26: a mouse driver's visibility counter: hide lowers it, show raises
 * it to at most 0, the pointer is drawn at 0. open leaves it at 0. */
typedef void (*KstvScreenPointerVisibility)(void);
/* 27: stores the pointer position in xy[0], xy[1]; returns the buttons. */
typedef uint16_t (*KstvScreenPollMouse)(int16_t* xy);
/* 28: the pointer position, without polling. */
typedef void (*KstvScreenGetPointer)(int16_t* xy);
/* 29: a poll like 27 that leaves the position alone; returns the buttons. */
typedef uint16_t (*KstvScreenGetButtons)(void);
/* 30: moves the pointer (kept inside the confining rectangle). */
typedef void (*KstvScreenSetPointer)(int16_t x, int16_t y);
/* 31: 16 screen-mask words then 16 pointer-mask words, bit 15 leftmost;
 * the screen under the pointer is ANDed with the first and XORed with the
 * second; (hot_x, hot_y) is the pixel at the pointer position. */
typedef void (*KstvScreenSetPointerShape)(const uint16_t* masks, int16_t hot_x, int16_t hot_y);
/* 32: copies the view rectangle of the screen into the picture from
 * (left column, top row); 33 draws the picture there. Rows go through the
 * back end's read_row and write_row; parts outside the picture or the
 * screen are left alone. */
typedef void (*KstvScreenView)(int16_t x1, int16_t y1, int16_t x2, int16_t y2, struct Bitmap* picture,
                               int32_t top_row, int32_t left_column, const struct MemoryBackEnd* back_end);

/* 34: the window's title, UTF-8; a driver without a window ignores it
 * (the headless driver logs it). */
typedef void (*KstvScreenSetTitle)(const char* title);

#ifdef __cplusplus
}
#endif

#endif
