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

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Values of Bitmap.back_end. */
#define BITMAP_BACK_END_DOS 1
#define BITMAP_BACK_END_XMS 2
#define BITMAP_BACK_END_EMS 3

/* Where the back end that holds an object keeps its rows (a DOS block, XMS
 * or EMS handles and row places): opaque to everything but the image-memory
 * back ends, which alone read and write it. Its size keeps the object's
 * image, which the screen drivers are handed. */
typedef struct BitmapStorage {
    void* reserved[4];
} BitmapStorage;

typedef struct Bitmap {
    uint16_t width;        /* pixels, and bytes per row */
    uint16_t height;       /* rows, numbered from 0 at the top */
    uint16_t depth;        /* bits per pixel, 1 to 8: 2^depth colours */
    uint16_t back_end;     /* BITMAP_BACK_END_*: where the rows are */
    uint32_t size;         /* width x height bytes */
    BitmapStorage storage; /* the back end's own */
} Bitmap;

/* The image the screen drivers are handed: the five fields, then the
 * storage at pointer alignment. */
#ifdef __cplusplus
static_assert(offsetof(Bitmap, storage) == 16, "storage");
static_assert(sizeof(Bitmap) == 16 + 4 * sizeof(void*), "Bitmap size");
#else
_Static_assert(offsetof(Bitmap, storage) == 16, "storage");
_Static_assert(sizeof(Bitmap) == 16 + 4 * sizeof(void*), "Bitmap size");
#endif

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
    /* Sets back_end and this back end's storage and reserves room for all
     * rows; nonzero on success. On failure nothing stays allocated. */
    MemoryAllocateFunction allocate;
    /* Frees what allocate reserved and clears the storage it set. */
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
