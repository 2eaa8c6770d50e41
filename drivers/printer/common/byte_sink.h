// Where a printer driver's stream goes: the printer port in a driver, a
// buffer in the tests. Bytes are handed over in blocks.
#pragma once
#include <cstddef>
#include <cstdint>

struct ByteSink {
    void (*put)(void* context, const uint8_t* bytes, size_t count);
    void* context;
};

inline void sink_bytes(const ByteSink& sink, const uint8_t* bytes, size_t count) {
    sink.put(sink.context, bytes, count);
}
inline void sink_byte(const ByteSink& sink, uint8_t byte) { sink_bytes(sink, &byte, 1); }
// The characters of a zero-terminated text.
void sink_text(const ByteSink& sink, const char* text);
