// A codec of one picture file format, written against the host services so
// that the same code serves the loadable module and the tests.
#pragma once
#include <cstdint>

#include "abi/host_services.h"
#include "abi/picture_info.h"

struct FormatCodec {
    uint16_t (*read_info)(const KstvHostServices& host, PictureInfo* info, const char* path);
    uint16_t (*load)(const KstvHostServices& host, PictureInfo* info, const char* path,
                     PictureRowSink sink, void* context, uint16_t options);
    uint16_t (*save)(const KstvHostServices& host, const PictureInfo* info, const char* path,
                     PictureRowSource source, void* context, uint16_t options);
};
