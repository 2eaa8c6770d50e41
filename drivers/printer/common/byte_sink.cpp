#include "drivers/printer/common/byte_sink.h"

void sink_bytes(const ByteSink& sink, const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) sink.put(sink.context, bytes[i]);
}

void sink_text(const ByteSink& sink, const char* text) {
    for (; *text != '\0'; ++text) sink.put(sink.context, static_cast<uint8_t>(*text));
}
