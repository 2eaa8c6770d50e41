#include "platform/bios_keyboard.h"

#include <gtest/gtest.h>

namespace {

TEST(BiosKeyboard, KeysComeOutInOrderAndPeekLeavesThem) {
    bios_key_clear();
    EXPECT_FALSE(bios_key_waiting());
    EXPECT_EQ(bios_key_peek(), 0);
    ASSERT_TRUE(bios_key_push(0x1E61));
    ASSERT_TRUE(bios_key_push(0x4B00));
    EXPECT_EQ(bios_key_peek(), 0x1E61);
    EXPECT_EQ(bios_key_read(), 0x1E61);
    EXPECT_EQ(bios_key_read(), 0x4B00);
    EXPECT_FALSE(bios_key_waiting());
}

TEST(BiosKeyboard, FullBufferDropsKeysAndWrapsCleanly) {
    bios_key_clear();
    uint16_t pushed = 0;
    while (bios_key_push(static_cast<uint16_t>(pushed + 1))) ++pushed;
    EXPECT_GE(pushed, 16);
    for (uint16_t k = 1; k <= pushed / 2; ++k) EXPECT_EQ(bios_key_read(), k);
    EXPECT_TRUE(bios_key_push(0x7777)); // room again after reads, across the wrap
    for (uint16_t k = static_cast<uint16_t>(pushed / 2 + 1); k <= pushed; ++k) EXPECT_EQ(bios_key_read(), k);
    EXPECT_EQ(bios_key_read(), 0x7777);
}

int pumped = 0;
void pump_one_key() {
    ++pumped;
    if (pumped == 3) bios_key_push(13);
}

TEST(BiosKeyboard, ReadWaitsThroughThePump) {
    bios_key_clear();
    pumped = 0;
    bios_set_key_pump(pump_one_key);
    EXPECT_EQ(bios_key_read(), 13);
    EXPECT_EQ(pumped, 3);
    bios_set_key_pump(nullptr);
}

} // namespace
