// BMP pictures: reading 1-, 4- and 8-bit files, uncompressed (bottom-up or
// top-down), RLE4 and RLE8; writing uncompressed 1-, 4- and 8-bit files.
// True-colour files are reported as 24 bits.
#pragma once
#include "modules/common/format_codec.h"

extern const FormatCodec bmp_codec;

uint16_t bmp_read_info(const KstvHostServices& host, PictureInfo* info, const char* path);
uint16_t bmp_load(const KstvHostServices& host, PictureInfo* info, const char* path,
                  PictureRowSink sink, void* context, uint16_t options);
uint16_t bmp_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t options);
