// PCX pictures: reading 1-, 2-, 4- and 8-bit files of versions 0 to 5
// (plain or run-length encoded), writing 1-bit, 4-plane 16-colour and
// 8-bit files with the palette after the image.
#pragma once
#include "modules/common/format_codec.h"

extern const FormatCodec pcx_codec;

uint16_t pcx_read_info(const KstvHostServices& host, PictureInfo* info, const char* path);
uint16_t pcx_load(const KstvHostServices& host, PictureInfo* info, const char* path,
                  PictureRowSink sink, void* context, uint16_t options);
uint16_t pcx_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t options);
