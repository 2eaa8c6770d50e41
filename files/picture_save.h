// Writing a picture through the format module of the target's extension.
// The module writes a new temporary file beside the target; only after it
// reports complete success does that file replace the target, so a failed
// or cancelled save leaves an existing file exactly as it was.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "abi/picture_info.h"
#include "files/format_module.h"
#include "files/picture_progress.h"

// Returns 0 or an error code: 5 no module, 7 no memory, 2 a read-only
// target or no temporary file, 4 the target could not be replaced,
// 6 cancelled, or the module's.
// source gives rows of one byte per pixel; for 1-bit pictures they are
// packed 8 pixels a byte (leftmost in bit 7) on their way to the module.
uint16_t save_picture(const char* path, const PictureInfo* info, PictureRowSource source, void* context,
                      const PictureProgress* progress);

// What save_picture does once it has its module and rows: the module
// writes a new temporary file beside path, which replaces path only after
// complete success. Returns 0, 2 a read-only target or no temporary file,
// 4 not replaced, or the module's code. progress may be null.
uint16_t save_replacing(const FormatModule& module, const PictureInfo* info, const char* path,
                        PictureRowSource source, void* context, uint16_t options,
                        const PictureProgress* progress);

// A row source over a bitmap object (the context).
const uint8_t* bitmap_row_source(void* bitmap, uint16_t y);

// The record that saving a picture hands its module: zeroed, then size,
// depth, the first 2^depth entries of the palette and the creator text.
void picture_info_for(const Bitmap* picture, const uint8_t* palette, PictureInfo* info);
// "Kestrane 256 " and the version of the configuration block ("2.0d").
void set_creator_text(char* creator);
