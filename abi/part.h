/* Loadable parts: screen drivers, format modules and printer drivers.
 *
 * A part is a shared object stored in a resource entry after the header
 * bytes its kind fixes (signature, table image, names). The program loads
 * the object from those bytes, calls its one exported function with the
 * host services and the loaded header, and checks what comes back before
 * using any entry. Parts link nothing of the program: whatever they need of
 * the machine comes through KstvHostServices. No C++ exception ever leaves
 * a part. */
#ifndef KSTV_ABI_PART_H
#define KSTV_ABI_PART_H

#include <stdint.h>

#include "host_services.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever a table or record crossing this boundary changes shape;
 * a part built for another version is refused at load time. */
#define KSTV_PART_ABI_VERSION 2

enum KstvPartKind { kstv_part_screen_driver = 1, kstv_part_format_module = 2, kstv_part_printer_driver = 3 };

typedef void (*KstvEntry)(void);

/* What a part hands back when it is bound. */
typedef struct KstvPartExports {
    uint16_t abi_version; /* KSTV_PART_ABI_VERSION of the part's build */
    uint16_t kind;        /* a KstvPartKind */
    uint16_t entry_count; /* number of entries; checked against the kind's table */
    uint16_t reserved;
    const KstvEntry* entries; /* entry k of the kind's table; cast to its type by the caller */
} KstvPartExports;

/* The exported function of every part, named by KSTV_PART_BIND_SYMBOL.
 * header: the header bytes of the resource entry as loaded (after the
 * signature), which the part may read and, where its kind says so, update
 * (a screen driver keeps its interface colours there). Called once per load;
 * returns null when the part cannot serve this header. */
typedef const KstvPartExports* (*KstvPartBind)(const KstvHostServices* host, void* header,
                                               uint32_t header_size);

#define KSTV_PART_BIND_SYMBOL "kstv_part_bind"

/* Bytes of the header image that precede the shared object, after the
 * eight-byte signature, for each kind. */
#define KSTV_SCREEN_DRIVER_HEADER_SIZE 272
#define KSTV_FORMAT_MODULE_HEADER_SIZE 114
#define KSTV_PRINTER_DRIVER_HEADER_SIZE 256

/* Each part's header image holds, at the kind's offset below, an 8-byte
 * digest of the entry after its signature (the header with these bytes as
 * zeros, then the shared object; a format module's object descrambled):
 * 64-bit FNV-1a, little-endian. The build stores it; the program refuses a
 * part whose digest does not match before loading anything of it. */
#define KSTV_PART_DIGEST_SIZE 8
#define KSTV_SCREEN_DRIVER_DIGEST_AT 168
#define KSTV_FORMAT_MODULE_DIGEST_AT 80
#define KSTV_PRINTER_DRIVER_DIGEST_AT 20

#if defined(__GNUC__)
#define KSTV_PART_EXPORT __attribute__((visibility("default")))
#else
#define KSTV_PART_EXPORT
#endif

#ifdef __cplusplus
}
#endif

#endif
