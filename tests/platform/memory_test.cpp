#include "platform/dos_memory.h"

#include <gtest/gtest.h>

namespace {

TEST(DosMemory, BudgetBoundsAllocationAndFreeSpace) {
    dos_set_memory_budget(10000);
    EXPECT_EQ(dos_free_memory(), 10000u);
    void* a = dos_alloc(6000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(dos_free_memory(), 4000u);
    EXPECT_EQ(dos_alloc(4001), nullptr);
    void* b = dos_alloc(4000);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(dos_free_memory(), 0u);
    EXPECT_EQ(dos_alloc(1), nullptr);
    dos_free(a);
    EXPECT_EQ(dos_free_memory(), 6000u);
    dos_free(b);
    dos_free(nullptr);
    EXPECT_EQ(dos_free_memory(), 10000u);
    dos_set_memory_budget(0);
}

TEST(DosMemory, LoweringTheBudgetBelowUseRefusesEverything) {
    dos_set_memory_budget(0);
    void* a = dos_alloc(5000);
    ASSERT_NE(a, nullptr);
    dos_set_memory_budget(1000);
    EXPECT_EQ(dos_free_memory(), 0u);
    EXPECT_EQ(dos_alloc(1), nullptr);
    dos_free(a);
    dos_set_memory_budget(0);
}

} // namespace
