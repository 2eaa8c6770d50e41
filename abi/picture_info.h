/* Format modules: the picture record they exchange with the program, their
 * entry table, the header of their "IFMT" resource entry and the key that
 * scrambles their code there.
 *
 * A module reads and writes one kind of picture file. The program hands it
 * a PictureInfo and a DOS path; pixels cross one row at a time, one byte
 * per pixel (packed 8 a byte for 1-bit pictures the program saves). Every
 * entry returns 0 on success or one of the error codes below. */
#ifndef KSTV_ABI_PICTURE_INFO_H
#define KSTV_ABI_PICTURE_INFO_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PICTURE_INFO_SIZE 877
#define PICTURE_PALETTE_SIZE 768
#define PICTURE_MODULE_AREA_SIZE 65
#define PICTURE_CREATOR_SIZE 32
/* The largest width and height a picture may have. */
#define PICTURE_MAX_SIDE 32760u

#pragma pack(push, 1)
typedef struct PictureInfo {
    uint16_t width;
    uint16_t height;
    uint16_t bytes_per_row;                        /* width, or (width + 7) / 8 at 1 bit */
    uint16_t bits_per_pixel;                       /* 1 to 8; read_info may report 24 */
    uint32_t size;                                 /* width x height */
    uint8_t palette[PICTURE_PALETTE_SIZE];         /* 256 red, green, blue triples */
    uint8_t module_area[PICTURE_MODULE_AREA_SIZE]; /* the module's own */
    char creator[PICTURE_CREATOR_SIZE];            /* "Kestrane 256 " and the version */
} PictureInfo;
#pragma pack(pop)

/* Results of the entries, shared with every other load, save and image
 * operation of the program. */
#define PICTURE_OK 0
#define PICTURE_ERROR_OPEN 1
#define PICTURE_ERROR_CREATE 2
#define PICTURE_ERROR_READ 3
#define PICTURE_ERROR_WRITE 4
#define PICTURE_ERROR_NO_MODULE 5
#define PICTURE_ERROR_CANCELLED 6
#define PICTURE_ERROR_MEMORY 7
#define PICTURE_ERROR_BAD_MODE 8
#define PICTURE_ERROR_BAD_PREVIEW 9
#define PICTURE_ERROR_TOO_MANY_COLOURS 10
#define PICTURE_ERROR_BAD_DEVICE 11
#define PICTURE_ERROR_BAD_DRIVER 12
#define PICTURE_ERROR_BAD_DATA 13
#define PICTURE_ERROR_TOO_LARGE 0x4000
#define PICTURE_ERROR_DAMAGED_RESOURCE 0x4001
#define PICTURE_ERROR_AREA_TOO_LARGE 0x4002

/* Option bits of load and save. */
#define PICTURE_OPTION_MORE_THAN_ONE_BIT 0x400 /* save: the rows are not packed */
#define PICTURE_OPTION_NEW_FILE 0x400          /* screen capture */
#define PICTURE_OPTION_OVERWRITE 0x200         /* screen capture */

/* Receives row y (width bytes); returns 0 to stop the load. */
typedef int (*PictureRowSink)(void* context, const uint8_t* pixels, uint16_t y);
/* Returns row y (bytes_per_row bytes), or null past the last row. */
typedef const uint8_t* (*PictureRowSource)(void* context, uint16_t y);

typedef uint16_t (*FormatReadInfo)(PictureInfo* info, const char* path);
typedef uint16_t (*FormatLoad)(PictureInfo* info, const char* path, PictureRowSink sink, void* context,
                               uint16_t options);
typedef uint16_t (*FormatSave)(const PictureInfo* info, const char* path, PictureRowSource source,
                               void* context, uint16_t options);

#define FORMAT_ENTRY_READ_INFO 0
#define FORMAT_ENTRY_LOAD 1
#define FORMAT_ENTRY_SAVE 2
#define FORMAT_MODULE_ENTRY_COUNT 3

/* The "IFMT" entry: FORMAT_MODULE_SIGNATURE, then a header of
 * KSTV_FORMAT_MODULE_HEADER_SIZE bytes, then the module's shared object
 * scrambled with FORMAT_SCRAMBLE_KEY (object byte i XOR key[i mod 8]). */
#define FORMAT_MODULE_SIGNATURE "QUILIFMT"
#define FORMAT_MODULE_SIGNATURE_SIZE 8
#define FORMAT_HEADER_ENTRY_COUNT_AT 0 /* 16-bit */
#define FORMAT_HEADER_FLAGS_AT 40      /* 16-bit: which option word of the configuration */
#define FORMAT_HEADER_EXTENSION_AT 46  /* three characters and a NUL */
#define FORMAT_HEADER_NAME_AT 50       /* NUL-terminated, at most 24 characters */
/* 80: the entry's seal, KSTV_FORMAT_MODULE_DIGEST_AT (abi/part.h) */
#define FORMAT_NAME_SIZE 25
#define FORMAT_EXTENSION_SIZE 4

/* Flags at FORMAT_HEADER_FLAGS_AT choosing the option word. */
#define FORMAT_FLAG_MACBINARY 0x10
#define FORMAT_FLAG_IFF 0x40
#define FORMAT_FLAG_TIFF 0x20
#define FORMAT_FLAG_GIF 0x400

#define FORMAT_SCRAMBLE_KEY_SIZE 8
#define FORMAT_SCRAMBLE_KEY \
    { 0x4B, 0x9E, 0x27, 0xD3, 0x61, 0xB8, 0x0F, 0xA5 }

#ifdef __cplusplus
}
static_assert(sizeof(PictureInfo) == PICTURE_INFO_SIZE, "PictureInfo is 877 bytes");
static_assert(offsetof(PictureInfo, size) == 8, "size at 8");
static_assert(offsetof(PictureInfo, palette) == 12, "palette at 12");
static_assert(offsetof(PictureInfo, creator) == 845, "creator at 845");
#else
_Static_assert(sizeof(PictureInfo) == PICTURE_INFO_SIZE, "PictureInfo is 877 bytes");
#endif

#endif
