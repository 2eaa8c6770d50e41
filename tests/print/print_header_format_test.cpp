#include "print/header_format.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const HeaderValue sizes[] = {
    {HeaderValue::integer, 33, 0, nullptr},    {HeaderValue::integer, 264, 0, nullptr},
    {HeaderValue::integer, 7, 0, nullptr},     {HeaderValue::real, 0, 264 / 1.04, nullptr},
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
        "%s",             // the first value is an integer
        "%d%d%d%d",       // the fourth is a real
        "%d%d%d%f%f%s%d", // more conversions than values
        "%n",
        "%p",
        "%*d",
        "%",
        "%d %d %d %f %f %s and a long tail that does not fit",
    };
    for (const char* format : refused) {
        char out[48];
        EXPECT_FALSE(format_header(format, sizes, size_count, out, sizeof out)) << format;
    }
}

TEST(HeaderFormat, RefusesAWidthTheBufferCannotHoldBeforeFormatting) {
    const char* refused[] = {
        "ab%4095d", // two bytes are used: 4,095 more cannot fit with the NUL
        "%4096d",
        "%1981220869d",
        "%99999999999999999999d", // saturates instead of wrapping to a small width
        "%.4096f",
        "%d %d %d %.1981220869e",
    };
    for (const char* format : refused) {
        static char out[4096];
        std::memset(out, '*', sizeof out);
        EXPECT_FALSE(format_header(format, sizes, size_count, out, sizeof out)) << format;
        // Refused at once: no padding was produced into the buffer.
        EXPECT_EQ(nullptr, std::memchr(out + 16, ' ', sizeof out - 16)) << format;
        EXPECT_EQ(nullptr, std::memchr(out + 16, '0', sizeof out - 16)) << format;
    }
}

TEST(HeaderFormat, AcceptsTheWidestFieldThatFits) {
    static char out[4096];
    ASSERT_TRUE(format_header("%4095d", sizes, size_count, out, sizeof out));
    EXPECT_EQ(4095u, std::strlen(out));
    EXPECT_STREQ("33", out + 4093);
    ASSERT_TRUE(format_header("%.4000s", sizes + 5, 1, out, sizeof out));
    EXPECT_STREQ("", out);
}

} // namespace
