// TIFF pictures through libtiff: reading palette and greyscale images of
// 1, 2, 4 and 8 bits in strips or tiles with every compression libtiff
// reads (colour maps of 8-bit values in the 16-bit fields taken as they
// are); writing palette images at the picture's depth, uncompressed when
// the options carry tif_uncompressed_option and compressed otherwise.
// Other images are reported as 24 bits.
#pragma once
#include "modules/common/format_codec.h"

// The bit of tiff_flags that asks for uncompressed files.
constexpr uint16_t tif_uncompressed_option = 0x0010;

extern const FormatCodec tif_codec;

uint16_t tif_read_info(const KstvHostServices& host, PictureInfo* info, const char* path);
uint16_t tif_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t options);
uint16_t tif_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t options);
