#include "drivers/printer/common/byte_sink.h"

#include <cstring>

void sink_text(const ByteSink& sink, const char* text) {
    sink_bytes(sink, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}
