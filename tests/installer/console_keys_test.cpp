#include "platform/console/console_keys.h"

#include <gtest/gtest.h>

#include <curses.h>

#include "platform/console/cp437.h"

namespace {

struct KeyCase {
    bool is_key_code;
    uint32_t code;
    uint16_t bios;
};

TEST(ConsoleKeys, TerminalReportsBecomeBiosKeyCodes) {
    const KeyCase cases[] = {
        {true, static_cast<uint32_t>(KEY_F(1)), 0x3B00},
        {true, static_cast<uint32_t>(KEY_F(9)), 0x4300},
        {true, static_cast<uint32_t>(KEY_F(10)), 0x4400},
        {true, KEY_UP, 0x4800},
        {true, KEY_DOWN, 0x5000},
        {true, KEY_LEFT, 0x4B00},
        {true, KEY_RIGHT, 0x4D00},
        {true, KEY_HOME, 0x4700},
        {true, KEY_END, 0x4F00},
        {true, KEY_IC, 0x5200},
        {true, KEY_DC, 0x5300},
        {true, KEY_PPAGE, 0x4900},
        {true, KEY_NPAGE, 0x5100},
        {true, KEY_ENTER, 13},
        {true, KEY_BACKSPACE, 8},
        {true, KEY_RESIZE, 0},
        {true, static_cast<uint32_t>(KEY_F(11)), 0},
        {false, '\r', 13},
        {false, '\n', 13},
        {false, 27, 27},
        {false, 127, 8},
        {false, 8, 8},
        {false, 'a', 'a'},
        {false, U'\u00E9', 0x82},
        {false, U'\u2261', 240},
        {false, U'\u4E00', 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(console_key_from_report(c.is_key_code, c.code), c.bios)
            << (c.is_key_code ? "key code " : "character ") << c.code;
}

TEST(ConsoleKeys, ScreenGlyphsHaveTheirUnicodeEquivalents) {
    EXPECT_EQ(cp437_to_unicode(0x17), U'\u21A8');
    EXPECT_EQ(cp437_to_unicode(0x11), U'\u25C4');
    EXPECT_EQ(cp437_to_unicode(0xC4), U'\u2500');
    EXPECT_EQ(cp437_to_unicode(0xD9), U'\u2518');
    EXPECT_EQ(cp437_to_unicode(240), U'\u2261');
    EXPECT_EQ(cp437_to_unicode('A'), U'A');
    for (int code = 128; code < 256; ++code) {
        uint8_t back = 0;
        ASSERT_TRUE(cp437_from_unicode(cp437_to_unicode(static_cast<uint8_t>(code)), &back)) << code;
        EXPECT_EQ(back, code);
    }
}

} // namespace
