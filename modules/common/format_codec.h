// A codec of one picture file format, written against the host services so
// that the same code serves the loadable module and the tests.
#pragma once
#include <cstdint>

#include "abi/host_services.h"
#include "abi/picture_info.h"

struct FormatCodec {
    uint16_t (*read_info)(const KstvHostServices& host, PictureInfo* info, const char* path);
    uint16_t (*load)(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                     void* context, uint16_t options);
    uint16_t (*save)(const KstvHostServices& host, const PictureInfo* info, const char* path,
                     PictureRowSource source, void* context, uint16_t options);
};

// Declares a codec's table <name>_codec and the three entries its files
// define: <name>_read_info, <name>_load and <name>_save.
#define KSTV_FORMAT_CODEC(name)                                                                   \
    extern const FormatCodec name##_codec;                                                        \
    uint16_t name##_read_info(const KstvHostServices& host, PictureInfo* info, const char* path); \
    uint16_t name##_load(const KstvHostServices& host, PictureInfo* info, const char* path,       \
                         PictureRowSink sink, void* context, uint16_t options);                   \
    uint16_t name##_save(const KstvHostServices& host, const PictureInfo* info, const char* path, \
                         PictureRowSource source, void* context, uint16_t options)
