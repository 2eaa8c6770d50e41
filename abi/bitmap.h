/* Bitmap objects and the image-memory back-end table.
 *
 * Pictures, selections, saved backgrounds and clipboard images hold one
 * byte (a palette index) per pixel whatever their depth, and are reached
 * only one row at a time: the program through bitmap_get_row and
 * bitmap_put_row, the screen driver through the back-end table it is
 * handed. Where the rows lie (DOS memory, XMS or EMS) is known only to the
 * back end that holds them. */
#ifndef KSTV_ABI_BITMAP_H
#define KSTV_ABI_BITMAP_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Values of Bitmap.back_end. */
#define BITMAP_BACK_END_DOS 1
#define BITMAP_BACK_END_XMS 2
#define BITMAP_BACK_END_EMS 3

/* Bitmap.handle when the object holds no XMS or EMS handle. */
#define BITMAP_NO_HANDLE 0xFFFFu

/* Size of an EMS logical page; rows are packed into such pages. */
#define BITMAP_EMS_PAGE_SIZE 16384u

/* Where an EMS object keeps one row: the byte offset inside its logical
 * page, and the page. A row wider than a page starts at offset 0 and runs
 * on through the following logical pages. */
typedef struct BitmapEmsRow {
    uint16_t offset;
    uint16_t page;
} BitmapEmsRow;

typedef struct Bitmap {
    uint16_t width;             /* pixels, and bytes per row */
    uint16_t height;            /* rows, numbered from 0 at the top */
    uint16_t depth;             /* bits per pixel, 1 to 8: 2^depth colours */
    uint16_t back_end;          /* BITMAP_BACK_END_*: where the rows are */
    uint32_t size;              /* width x height bytes */
    uint8_t* dos_block;         /* DOS: all rows, row y at y x width; null otherwise */
    BitmapEmsRow* ems_rows;     /* EMS: one entry per row */
    uint8_t* xms_row_buffer;    /* XMS: one stride of DOS memory receiving read rows */
    uint16_t ems_frame_segment; /* EMS: segment of the page frame */
    uint16_t handle;            /* XMS or EMS handle; BITMAP_NO_HANDLE when none */
} Bitmap;

/* Operations of one back end. Row numbers are signed; none of the
 * operations reports why it failed. */
typedef int (*MemoryDetectFunction)(void);
typedef int (*MemoryInitFunction)(Bitmap* bitmap);
typedef int (*MemoryAllocateFunction)(Bitmap* bitmap);
typedef void (*MemoryReleaseFunction)(Bitmap* bitmap);
typedef uint8_t* (*MemoryReadRowFunction)(int32_t y, Bitmap* bitmap);
typedef void (*MemoryWriteRowFunction)(const uint8_t* source, int32_t y, Bitmap* bitmap);

typedef struct MemoryBackEnd {
    /* Nonzero when this kind of memory exists on the machine. */
    MemoryDetectFunction detect;
    /* Prepares the manager for a new object; nonzero on success. */
    MemoryInitFunction init;
    /* Sets back_end and this back end's fields and reserves room for all
     * rows; nonzero on success. On failure nothing stays allocated. */
    MemoryAllocateFunction allocate;
    /* Frees what allocate reserved and clears the fields it set. */
    MemoryReleaseFunction release;
    /* The row's width bytes, or null when the row cannot be reached. The
     * pointer lives until the object's release (DOS), the object's next
     * read_row (XMS: its row buffer), or the next row access to any EMS
     * object (EMS: it lies in the page frame). */
    MemoryReadRowFunction read_row;
    /* Copies width bytes from source into row y, reading no further than
     * them; failures are ignored. */
    MemoryWriteRowFunction write_row;
    /* "DOS", "XMS" or "EMS" and a NUL. */
    char name[4];
} MemoryBackEnd;

#ifdef __cplusplus
}
#endif

#endif
