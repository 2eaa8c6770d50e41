// Any header text, as a replaced "PSHD" resource could hold it, formatted
// with the values of a print job: formatting fails or writes a terminated
// text inside the buffer, and never reads a value of the wrong kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "print/header_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string format(reinterpret_cast<const char*>(data), size);
    const HeaderValue values[] = {
        {HeaderValue::integer, 33, 0, nullptr},  {HeaderValue::integer, 33, 0, nullptr},
        {HeaderValue::integer, 100, 0, nullptr}, {HeaderValue::real, 0, 253.846, nullptr},
        {HeaderValue::real, 0, 96.15, nullptr},  {HeaderValue::text, 0, 0, ""},
    };
    char out[4096];
    if (format_header(format.c_str(), values, sizeof values / sizeof values[0], out, sizeof out) &&
        std::memchr(out, '\0', sizeof out) == nullptr)
        std::abort();
    return 0;
}
