// PNG pictures through libspng: reading palette images of 1, 2, 4 and 8
// bits and greyscale of up to 8 bits (as a grey palette), interlaced or
// not; writing palette images at the picture's depth with a PLTE of exactly
// its colours. Other colour types are reported as 24 bits.
#pragma once
#include "modules/common/format_codec.h"

extern const FormatCodec png_codec;

uint16_t png_read_info(const KstvHostServices& host, PictureInfo* info, const char* path);
uint16_t png_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t options);
uint16_t png_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t options);
