// GIF pictures: reading the first image of 87a and 89a files (global or
// local colour table, interlaced or not, code sizes 2 to 8, extension
// blocks skipped) placed on its logical screen; writing one image with a
// global table of the picture's colours, as 87a when the options carry
// gif_87a_option and as 89a otherwise.
#pragma once
#include "modules/common/format_codec.h"

// The bit of gif_flags that asks for the 87a variant.
constexpr uint16_t gif_87a_option = 0x1000;

extern const FormatCodec gif_codec;

uint16_t gif_read_info(const KstvHostServices& host, PictureInfo* info, const char* path);
uint16_t gif_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t options);
uint16_t gif_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t options);
