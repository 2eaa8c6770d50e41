// One fuzzer run of a format codec: the bytes are read as a picture file of
// that format, so no header field or run may make the codec read or write
// outside a buffer, loop forever, crash or deliver a row outside the picture.
#pragma once
#include <cstddef>
#include <cstdint>

#include "modules/common/format_codec.h"

// Writes the bytes to file_name, reads its header and, for pictures the
// program would accept, loads it; a row outside the picture aborts.
void fuzz_codec(const FormatCodec& codec, const char* file_name, const uint8_t* data, size_t size);
