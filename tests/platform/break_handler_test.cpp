#include "platform/break_handler.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(BreakHandler, InterruptNoLongerEndsTheProgram) {
    EXPECT_EXIT(
        {
            install_break_handler();
            std::raise(SIGINT);
            std::raise(SIGINT);
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
