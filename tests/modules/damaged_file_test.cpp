/*
 * Runs each damage the formats register through load_damaged and compares the load's result with
 * the error expected for it.
 */
#include <gtest/gtest.h>

#include "tests/modules/codec_fixture.h"

namespace {

TEST_P(DamagedFile, GivesAnErrorCode) {
    const FormatDamage& file = GetParam();
    EXPECT_EQ(load_damaged(*file.codec, file.extension, file.damage), file.damage.expected)
        << file.damage.what;
}

} // namespace
