#include "print/header_format.h"

#include <gtest/gtest.h>

namespace {

const HeaderValue sizes[] = {
    {HeaderValue::integer, 33, 0, nullptr}, {HeaderValue::integer, 264, 0, nullptr},
    {HeaderValue::integer, 7, 0, nullptr},  {HeaderValue::real, 0, 264 / 1.04, nullptr},
    {HeaderValue::real, 0, 7 / 1.04, nullptr}, {HeaderValue::text, 0, 0, ""},
};
constexpr size_t size_count = sizeof sizes / sizeof sizes[0];

TEST(HeaderFormat, FormatsTheValuesInOrder) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"%%!PS %d %d %d %f %f (%s)", "%!PS 33 264 7 253.846154 6.730769 ()"},
        {"%5d|%-4d|%03d|%.2f|%g%s", "   33|264 |007|253.85|6.73077"},
        {"%hd %ld %llX", "33 264 7"},
        {"no conversions", "no conversions"},
    };
    for (const Case& c : cases) {
        char out[128];
        ASSERT_TRUE(format_header(c.format, sizes, size_count, out, sizeof out)) << c.format;
        EXPECT_STREQ(c.expected, out);
    }
}

TEST(HeaderFormat, RefusesWhatWouldReadAWrongValueOrOverrun) {
    const char* refused[] = {
        "%s",         // the first value is an integer
        "%d%d%d%d",   // the fourth is a real
        "%d%d%d%f%f%s%d", // more conversions than values
        "%n", "%p", "%*d", "%",
        "%d %d %d %f %f %s and a long tail that does not fit",
    };
    for (const char* format : refused) {
        char out[48];
        EXPECT_FALSE(format_header(format, sizes, size_count, out, sizeof out)) << format;
    }
}

} // namespace
