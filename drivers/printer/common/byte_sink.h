// Where a printer driver's stream goes: the printer port in a driver, a
// buffer in the tests.
#pragma once
#include <cstddef>
#include <cstdint>

struct ByteSink {
    void (*put)(void* context, uint8_t byte);
    void* context;
};

inline void sink_byte(const ByteSink& sink, uint8_t byte) { sink.put(sink.context, byte); }
void sink_bytes(const ByteSink& sink, const uint8_t* bytes, size_t count);
// The characters of a zero-terminated text.
void sink_text(const ByteSink& sink, const char* text);
